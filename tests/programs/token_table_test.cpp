/*
 * Holds a second, hand-written copy of the token table and checks the real one against it, so a
 * change to a text, a number or the order shows up here. Each row is looked up both ways, from
 * text to command and from command to token. The other tests cover what must find nothing:
 * near-miss texts, commands without a token and characters that playback does not run.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "programs/token_table.h"

namespace programs {
namespace {

struct TokenCase {
    const char* text;
    CalcCommand command;
};

// Order counts, since row i is compared with TokenTable[i]: <x-y> stands between <Fn4> and <Fn5>,
// not in number order.
const TokenCase kTokens[] = {
    {"<M1R>", 11},    {"<M1+>", 4},    {"<M1C>", 3},    {"<M2R>", 12},   {"<M2+>", 6},
    {"<M2C>", 7},     {"<+/->", 5015}, {"<1/x>", 44},   {"<CLR>", 5022}, {"<Fn1>", 5027},
    {"<Fn2>", 5028},  {"<Fn3>", 5029}, {"<Fn4>", 5030}, {"<x-y>", 5013}, {"<Fn5>", 5031},
    {"<Fn6>", 5032},  {"<Fn7>", 5033}, {"<Fn8>", 5034}, {"<Fn9>", 5035}, {"<Fn10>", 5036},
    {"<Fn11>", 5037},
};

TEST(TokenTable, HoldsTheTwentyOneTokensInOrderAndBothLookUpsAgree) {
    // Must stop the test on failure, because the loop indexes kTokens up to kTokenCount.
    ASSERT_EQ(std::size(kTokens), static_cast<std::size_t>(kTokenCount));
    for (int i = 0; i < kTokenCount; ++i) {
        SCOPED_TRACE(kTokens[i].text);
        EXPECT_STREQ(TokenTable[i].text, kTokens[i].text);
        EXPECT_EQ(TokenTable[i].length, std::strlen(kTokens[i].text));
        EXPECT_EQ(CommandOfToken(kTokens[i].text, std::strlen(kTokens[i].text)),
                  kTokens[i].command);
        const TokenEntry* back = TokenOfCommand(kTokens[i].command);
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back->text, kTokens[i].text);
    }
}

TEST(TokenTable, OnlyExactTextsAreTokens) {
    for (const char* text :
         {"<m1r>", "<M1R", "<Fn12>", "<Fn0>", "<fn1>", "<M1R> ", "<>", "M1R>", "<CLR >"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CommandOfToken(text, std::strlen(text)), 0);
    }
    // A prefix of a longer text is no match either.
    EXPECT_EQ(CommandOfToken("<Fn10>", 5), 0);
}

TEST(TokenTable, CommandsWithoutATokenHaveNone) {
    for (CalcCommand command : {0, 1, 5, 43, 48, 5025, 5026, 57634, 57637, 5038}) {
        EXPECT_EQ(TokenOfCommand(command), nullptr) << command;
    }
}

TEST(PlaybackCharMap, ExactlyNineteenCharactersRunTheirOwnCode) {
    int mapped = 0;
    for (int code = 0; code < 256; ++code) {
        char c = static_cast<char>(code);
        CalcCommand command = CommandOfChar(c);
        // strchr also finds the terminating null, so without the first condition code 0 would
        // count as listed.
        bool listed = code != 0 && std::strchr(PlaybackCharMap, c) != nullptr;
        EXPECT_EQ(command, listed ? code : 0) << "code " << code;
        mapped += command != 0;
    }
    // Together the two counts rule out duplicates: a character listed twice lengthens the map but
    // is counted once here.
    EXPECT_EQ(mapped, kPlaybackCharCount);
    EXPECT_EQ(std::strlen(PlaybackCharMap), static_cast<std::size_t>(kPlaybackCharCount));
    for (char c : {'<', '>', ' ', 'e', 'x', ',', '\xB7'}) {
        EXPECT_EQ(CommandOfChar(c), 0) << c;
    }
}

} // namespace
} // namespace programs
