// Quoted text on a terminal: control characters and stray bytes escaped, the rest as it is.
#include "tools/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TerminalTextTest, ControlsAndStrayBytesAreEscaped) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain {FOO} 1+2", "plain {FOO} 1+2"},
        {"\x1b[31mred\x1b]0;title\x07", "\\x1B[31mred\\x1B]0;title\\x07"},
        {std::string("a\0b\nc\t\x7f", 7), "a\\x00b\\x0Ac\\x09\\x7F"},
        {"\xc2\x9b"
         "2J \xc2\x85",
         "\\u009B2J \\u0085"}, // C1 controls in UTF-8
        {"\x9b"
         "2J \xff \xc3",
         "\\x9B2J \\xFF \\xC3"},                                 // bytes that start no character
        {"\xc0\xaf \xed\xa0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"}, // overlong, surrogate
        {"\xc3\xa9 \xf0\x9f\x98\x80 \xc2\xa0", "\xc3\xa9 \xf0\x9f\x98\x80 \xc2\xa0"},
        {"back\\slash", "back\\\\slash"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tools::EscapedForTerminal(c.text), c.shown) << c.shown;
    }
}

} // namespace
