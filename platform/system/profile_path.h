// Where private profile files live: $XDG_CONFIG_HOME/quorvane/ (~/.config/quorvane/ when
// the variable is unset, empty or not an absolute path).
#pragma once

#include <string>

namespace platform {

// The full path of the profile file named file_name ("QUORVANE.INI"); empty when no
// home directory can be found.
std::string ProfilePath(const char* file_name);

} // namespace platform
