// quorvane-keys: feeds a script of keys to a calculator as a fresh start-up leaves it and
// prints what the calculator then shows as one JSON object.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tools/key_script.h"
#include "tools/keys_options.h"
#include "tools/keys_programs.h"
#include "tools/keys_report.h"
#include "tools/keys_session.h"
#include "tools/keys_settings.h"
#include "tools/terminal_text.h"

namespace {

constexpr int kExitBadUse = 2;
constexpr int kExitSaveFailed = 1;

// An error names what it could not take, as it was given: escaped, since it may come from
// a script or a file from anywhere.
void SayError(const std::string& message) {
    std::fprintf(stderr, "quorvane-keys: %s\n", tools::EscapedForTerminal(message).c_str());
}

int Fail(const std::string& message) {
    SayError(message);
    std::fprintf(stderr, "usage: quorvane-keys [--precision N] [--clipboard TEXT] "
                         "[--settings FILE] [--programs FILE] [--save FILE] [--key N=PROGRAM]... "
                         "[--format text|json] [--] [SCRIPT...|-]\n");
    return kExitBadUse;
}

} // namespace

int main(int argc, char** argv) {
    tools::KeysOptions options;
    std::string error;
    if (!tools::ParseKeysOptions(argc, argv, options, error)) {
        return Fail(error);
    }
    if (!options.script_given) {
        options.script.assign(std::istreambuf_iterator<char>(std::cin),
                              std::istreambuf_iterator<char>());
    }
    std::vector<tools::ScriptStep> steps;
    if (!tools::ParseKeyScript(options.script, steps, error)) {
        return Fail(error);
    }

    auto session = std::make_unique<tools::KeysSession>();
    shell::ShellSettings settings;
    if (options.settings) {
        tools::LoadKeysSettings(*options.settings, settings, session->stored);
    }
    if (options.programs && !tools::LoadKeysPrograms(*options.programs, session->stored, error)) {
        SayError(error);
        return kExitBadUse;
    }
    for (const auto& [number, program] : options.keys) {
        programs::SetKeyProgram(session->stored.keys[number - 1], program.c_str());
    }
    session->calc.memories = {settings.memory1, settings.memory2};
    int precision = options.precision_given ? options.precision : settings.precision;
    tools::StartKeysSession(*session, precision, options.clipboard);
    for (const tools::ScriptStep& step : steps) {
        if (session->host.quit_posted) {
            break; // Off has ended the calculator's message loop
        }
        tools::RunStep(*session, step);
    }
    if (options.format == tools::KeysFormat::Text) {
        // The value alone goes to the pipe; what the calculator said goes beside it.
        for (const tools::ShownMessage& message : session->host.messages) {
            std::fprintf(stderr, "quorvane-keys: %s\n", message.text.c_str());
        }
        std::cout << tools::KeysTextReport(*session);
    } else {
        std::cout << tools::KeysReport(*session).dump(-1, ' ', false,
                                                      nlohmann::json::error_handler_t::replace)
                  << '\n';
    }
    if (options.save && !tools::SaveKeysSettings(*session, settings, *options.save)) {
        SayError("the settings could not be saved to " + *options.save);
        return kExitSaveFailed;
    }
    return 0;
}
