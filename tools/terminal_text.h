// Text from outside (a script, an option, a file's line) shown on a terminal: control
// characters written as escapes, so that a script cannot move the cursor, change colours
// or retitle the terminal through a message that quotes it.
#pragma once

#include <string>
#include <string_view>

namespace tools {

// The text with its C0 and C1 control characters and DEL as \xHH or \uHHHH, a byte that
// is no part of a UTF-8 character as \xHH, and a backslash as "\\"; other characters as
// they are.
std::string EscapedForTerminal(std::string_view text);

} // namespace tools
