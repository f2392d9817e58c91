#include "tools/terminal_text.h"

#include <cstdio>

namespace tools {
namespace {

bool Continues(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at text[at] and its code point; 0 when
// the byte there starts none (a stray continuation, an overlong or cut sequence).
std::size_t CharacterAt(std::string_view text, std::size_t at, char32_t& code) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC2 ? 2
                                        : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) {
        return 0;
    }
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[at + i]);
        if (!Continues(c)) {
            return 0;
        }
        code = (code << 6) | (c & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLeast[length] || surrogate || code > 0x10FFFF ? 0 : length;
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

} // namespace

std::string EscapedForTerminal(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        std::size_t length = CharacterAt(text, at, code);
        if (length == 0) {
            AppendEscape(out, "\\x%02X", static_cast<unsigned char>(text[at]));
            at += 1;
            continue;
        }
        if (code < 0x20 || code == 0x7F) {
            AppendEscape(out, "\\x%02X", static_cast<unsigned>(code));
        } else if (code >= 0x80 && code < 0xA0) {
            AppendEscape(out, "\\u%04X", static_cast<unsigned>(code));
        } else if (code == '\\') {
            out += "\\\\";
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

} // namespace tools
