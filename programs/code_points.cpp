/*
 * Counts and cuts UTF-8 by each byte's top two bits alone, so malformed bytes are counted by the
 * same rule and not rejected.
 */
#include "programs/code_points.h"

namespace programs {
namespace {

bool ContinuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += ContinuesCharacter(c) ? 0 : 1;
    }
    return count;
}

std::size_t CutAtCodePoints(std::string_view text, std::size_t max_chars, std::size_t max_bytes) {
    std::size_t chars = 0;
    std::size_t kept = 0; // the end of the last whole character within both limits
    // The end of the text counts as a boundary too. A two-byte character cut with max_bytes 1
    // gives 0: byte 1 continues it, so kept stays.
    for (std::size_t at = 0; at <= text.size() && at <= max_bytes; ++at) {
        if (at == text.size() || !ContinuesCharacter(text[at])) {
            kept = at;
            if (at == text.size() || chars == max_chars) {
                break;
            }
            ++chars;
        }
    }
    return kept;
}

} // namespace programs
