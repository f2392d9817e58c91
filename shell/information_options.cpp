/*
 * Looks through the arguments for a request for help or the version, and answers it on standard
 * output.
 */
#include "shell/information_options.h"

#include <cstdio>
#include <string_view>

namespace shell {

namespace {

constexpr const char* kHelp =
    "Usage: quorvane [-iconic] [Qt options]\n"
    "       quorvane --help | --version\n"
    "A desk calculator with programmable function keys, in one keypad window.\n"
    "\n"
    "  -iconic     start with the window minimised to its icon\n"
    "  --help      show this help and end\n"
    "  --version   show the version and end\n"
    "\n"
    "The options of the Qt toolkit, such as -platform NAME and -display DISPLAY, are\n"
    "taken as well. The settings are kept in $XDG_CONFIG_HOME/quorvane/QUORVANE.INI.\n"
    "See quorvane(1).\n";

// The adjacent literals are joined at compile time, so QUORVANE_VERSION must be defined as a
// quoted string.
constexpr const char* kVersion = "quorvane " QUORVANE_VERSION "\n";

} // namespace

std::optional<int> AnswerInformationOption(int argc, char** argv) {
    // Starts after the program name; the first of the two options found wins and later arguments
    // are not read.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "--version") {
            bool written = std::fputs(arg == "--help" ? kHelp : kVersion, stdout) >= 0;
            // Output may be buffered, so a full disk can show up only at the flush. The flush
            // stands first in the test so that it runs even when fputs failed.
            if (std::fflush(stdout) != 0 || !written) {
                std::perror("quorvane: standard output");
                return 1;
            }
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace shell
