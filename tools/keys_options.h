// The command line of quorvane-keys: [--precision N] [--clipboard TEXT] [--settings FILE]
// [--programs FILE] [--save FILE] [--key N=PROGRAM]... [--format text|json|strip] [--]
// [SCRIPT...|-], or --help or --version alone.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tools {

enum class KeysFormat { Json, Text, Strip };

// What the command line asks for: a run of the script, or only the help or the version.
enum class KeysRequest { Run, Help, Version };

struct KeysOptions {
    KeysRequest request = KeysRequest::Run;
    int precision = 8;
    int precision_given = 0;             // --precision wins over the settings file's
    std::optional<std::string> settings; // start from this settings file
    std::optional<std::string> programs; // the function keys from this set or settings file
    std::optional<std::string> save;     // save the settings here at the end of the run
    std::vector<std::pair<int, std::string>> keys; // --key: key number 1..11, stored program
    std::optional<std::string> clipboard;          // none: the clipboard starts without text
    KeysFormat format = KeysFormat::Json; // text: the display value alone; strip: the strip
    int script_given = 0;                 // 0: the keys come from standard input ("-")
    std::string script;                   // the SCRIPT arguments joined with one blank
};

// True with the options; false with a message for a bad argument.
bool ParseKeysOptions(int argc, char** argv, KeysOptions& options, std::string& error);

} // namespace tools
