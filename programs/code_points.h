// Names and programs are UTF-8 text whose limits count characters (Unicode code points),
// so that a 15-character name is 15 characters in any script, and a cut never falls
// inside a character. A byte that does not continue a character starts one of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace programs {

std::size_t CodePoints(std::string_view text);

// The bytes of text's first max_chars characters, at most max_bytes of them: the length
// at which text is cut without cutting a character.
std::size_t CutAtCodePoints(std::string_view text, std::size_t max_chars, std::size_t max_bytes);

} // namespace programs
