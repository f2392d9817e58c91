// The command line of quorvane-keys: [--precision N] [--clipboard TEXT] [--] [SCRIPT...].
#pragma once

#include <optional>
#include <string>

namespace tools {

struct KeysOptions {
    int precision = 8;
    std::optional<std::string> clipboard; // none: the clipboard starts without text
    int script_given = 0;                 // 0: the keys come from standard input
    std::string script;                   // the SCRIPT arguments joined with one blank
};

// 1 with the options; 0 with a message for a bad argument.
int ParseKeysOptions(int argc, char** argv, KeysOptions& options, std::string& error);

} // namespace tools
