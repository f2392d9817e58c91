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

constexpr const char* kUsage =
    "usage: quorvane-keys [--precision N] [--clipboard TEXT] [--settings FILE] "
    "[--programs FILE] [--save FILE] [--key N=PROGRAM]... [--format text|json|strip] [--] "
    "[SCRIPT...|-]\n"
    "       quorvane-keys --help | --version\n";

constexpr const char* kHelp =
    "Runs the Quorvane keypad without a window: presses the keys of the script (from the\n"
    "arguments, or from standard input without them or with \"-\") and prints what the\n"
    "calculator then shows, as one JSON object.\n"
    "\n"
    "  --precision N      8 to 15 significant figures, or 2 for currency\n"
    "  --clipboard TEXT   start with TEXT on the clipboard\n"
    "  --settings FILE    start from the settings file FILE\n"
    "  --programs FILE    the function keys from a program set or settings file\n"
    "  --save FILE        save the settings to FILE at the end\n"
    "  --key N=PROGRAM    give function key N (1 to 11) the program\n"
    "  --format text      print the display's value alone (json is the default)\n"
    "  --format strip     print the paper strip of the keys\n"
    "  --help             show this help and end\n"
    "  --version          show the version and end\n"
    "\n"
    "See quorvane-keys(1).\n";

// An error names what it could not take, as it was given: escaped, since it may come from
// a script or a file from anywhere.
void SayError(const std::string& message) {
    std::fprintf(stderr, "quorvane-keys: %s\n", tools::EscapedForTerminal(message).c_str());
}

int Fail(const std::string& message) {
    SayError(message);
    std::fputs(kUsage, stderr);
    return kExitBadUse;
}

// --help or --version on standard output; 1 when it did not take the text.
int Answer(tools::KeysRequest request) {
    bool written = request == tools::KeysRequest::Help
                       ? std::fputs(kUsage, stdout) >= 0 && std::fputs(kHelp, stdout) >= 0
                       : std::fputs("quorvane-keys " QUORVANE_VERSION "\n", stdout) >= 0;
    if (std::fflush(stdout) != 0 || !written) {
        std::perror("quorvane-keys: standard output");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    tools::KeysOptions options;
    std::string error;
    if (!tools::ParseKeysOptions(argc, argv, options, error)) {
        return Fail(error);
    }
    if (options.request != tools::KeysRequest::Run) {
        return Answer(options.request);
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
    if ((options.settings &&
         !tools::LoadKeysSettings(*options.settings, settings, session->stored, error)) ||
        (options.programs && !tools::LoadKeysPrograms(*options.programs, session->stored, error))) {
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
    if (options.format != tools::KeysFormat::Json) {
        // The value or the strip alone goes to the pipe; what the calculator said goes beside it.
        for (const tools::ShownMessage& message : session->host.messages) {
            std::fprintf(stderr, "quorvane-keys: %s\n", message.text.c_str());
        }
        std::cout << (options.format == tools::KeysFormat::Text ? tools::KeysTextReport(*session)
                                                                : tools::KeysStripReport(*session));
    } else {
        std::cout << tools::KeysReport(*session).dump(-1, ' ', false,
                                                      nlohmann::json::error_handler_t::replace)
                  << '\n';
    }
    std::string reason;
    if (options.save && !tools::SaveKeysSettings(*session, settings, *options.save, &reason)) {
        SayError("the settings could not be saved to " + *options.save + ": " + reason);
        return kExitSaveFailed;
    }
    return 0;
}
