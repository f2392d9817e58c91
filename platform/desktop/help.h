// The help engine: our own help viewer window. A help file is an HTML document of ours;
// a name without a directory is looked for beside the program, then in share/quorvane/ of
// the prefix the program is installed in. The viewer's built-in page tells how to use help
// ("\WINDOWS\WINHELP.HLP" names it too).
#pragma once

#include "platform/base/window_types.h"

#include <cstdint>
#include <string>

namespace platform {

enum : unsigned {
    HELP_QUIT = 2,       // the file is no longer needed: the viewer closes
    HELP_INDEX = 3,      // the file's contents: its first page
    HELP_HELPONHELP = 4, // the built-in page on using help
};

// 1 when the viewer shows what was asked (or has closed, for HELP_QUIT); 0 when the file
// cannot be read or the command is not known, and the viewer is left as it was.
int WinHelp(WindowHandle owner, const char* help_file, unsigned command, std::uintptr_t data);

// The help file a name stands for, for a program in program_dir: beside the program when it
// is there, else program_dir/../share/quorvane/name when that is there, else the path beside
// the program (which then fails to open as a missing file does).
std::string FindHelpFile(const std::string& program_dir, const std::string& name);

} // namespace platform
