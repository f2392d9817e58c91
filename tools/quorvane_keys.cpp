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
#include "tools/keys_report.h"
#include "tools/keys_session.h"

namespace {

constexpr int kExitBadUse = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "quorvane-keys: %s\n", message.c_str());
    std::fprintf(stderr, "usage: quorvane-keys [--precision N] [--clipboard TEXT] [--] "
                         "[SCRIPT...]\n");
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
    tools::StartKeysSession(*session, options.precision, options.clipboard);
    for (const tools::ScriptStep& step : steps) {
        if (session->host.quit_posted) {
            break; // Off has ended the calculator's message loop
        }
        tools::RunStep(*session, step);
    }
    std::cout << tools::KeysReport(*session).dump() << '\n';
    return 0;
}
