// Keys to what the display tape shows, the beeps, and what the stack keeps.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/eval_stack.h"
#include "core/keypad.h"
#include "tests/core/calculator_fixture.h"

namespace core_test {
namespace {

struct KeysCase {
    const char* keys;
    std::vector<std::string> shown; // tape texts, item 0 first, without leading blanks
    int beeps;
    std::vector<double> stack; // operands left on the stack, bottom first
};

class KeysTest : public CalculatorFixture, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeysTest, ShowsBeepsAndKeeps) {
    const KeysCase& c = GetParam();
    Keys(c.keys);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(host.beeps, c.beeps);
    EXPECT_EQ(StackOperands(), c.stack);
}

const KeysCase kKeysCases[] = {
    // Left to right, no precedence; a parenthesis holds back one reduction.
    {"2 + 3 * 4 =", {"20.", "20."}, 0, {20}},
    {"2 * 3 + 4 =", {"10.", "10."}, 0, {10}},
    {"2 * ( 3 + 4 ) =", {"14.", "14.", "7."}, 0, {14}},
    {"2 + ( 3 * 4 ) =", {"14.", "14.", "12."}, 0, {14}},
    {"2 * ( ( 3 + 4 ) + 5 ) =", {"19.", "19.", "19.", "7."}, 1, {19}},
    {"2 ( 3 + 4 ) =", {"14.", "14.", "7."}, 0, {14}},
    {"7 - 2 =", {"5.", "5."}, 0, {5}},
    {"6 / 3 =", {"2.", "2."}, 0, {2}},
    // Equals right after an operator, and right after "(".
    {"2 + =", {"2.", "2."}, 0, {2}},
    {"2 + ( =", {"4.", "4."}, 0, {4}},
    // Operator keys in a row keep the last.
    {"2 + - * 3 =", {"6.", "6."}, 0, {6}},
    // After "=", a number starts anew: the left "=" gives its right operand.
    {"5 + 3 = 7 +", {"7.", "8."}, 0, {7}},
    {"5 + 3 = 7 + 1 =", {"8.", "8.", "8."}, 0, {8}},
    // Not finite: "ERROR." and an emptied stack, so the history copy shows 0.
    {"1 / 0 =", {"ERROR.", "0."}, 0, {}},
    {"1 / 0 + 2 =", {"2.", "2."}, 1, {2}}, // "+" found the stack emptied
    // Digit limits: 8 digits; a point does not use up a place.
    {"123456789", {"12345678."}, 1, {}},
    {"12345678.", {"12345678."}, 0, {}},
    {"12345678.9", {"12345678."}, 1, {}},
    {"000", {"0."}, 0, {}},
    {"050 =", {"50.", "50."}, 0, {50}},
    {".5", {"0.5"}, 0, {}},
    {".5 =", {"5. -001", "5. -001"}, 0, {0.5}},
    {"1.2.3", {"1.23"}, 1, {}},
    // Percent.
    {"5 %", {"5."}, 1, {5}},
    {"50 + 10 % =", {"55.", "55.", "5."}, 0, {55}},
    {"50 * 10 % =", {"250.", "250.", "5."}, 0, {250}},
    {"50 - 10 % - 3 =", {"48.", "48.", "5."}, 0, {48}},
    // Reciprocal, exchange, sign change.
    {"4 1/x", {"2.5 -001"}, 0, {0.25}},
    {"2 + ( 1/x", {"2."}, 1, {2}},
    {"2 + 1/x", {"5. -001"}, 0, {0.5}}, // "+" is only pending
    {"2 - 3 x-y =", {"1.", "1."}, 0, {1}},
    {"2 - x-y", {"2."}, 0, {2}},
    {"5 +/-", {"-5.", "-5."}, 0, {-5}},
    {"2 + 3 +/- =", {"-1.", "-1.", "-3."}, 0, {-1}},
    {"+/-", {"0."}, 0, {}},
    // Clear and clear entry.
    {"2 + 3 = 4 * C", {"0.", "5."}, 0, {}},
    {"2 + 3 CE 4 =", {"6.", "6."}, 0, {6}},
    // A pending operator the stack refuses: the digit is still taken.
    {"C + 5 =", {"5.", "5."}, 1, {5}},
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

INSTANTIATE_TEST_SUITE_P(Keypad, KeysTest, ::testing::ValuesIn(kKeysCases));

using KeypadTest = CalculatorFixture;

TEST_F(KeypadTest, TextsAreRightAlignedInTheDisplayWidth) {
    Keys("2 + 3 * 4 =");
    EXPECT_EQ(host.TapeTexts(), (std::vector<std::string>{"          20.", "          20."}));
    Keys("C 1.5");
    EXPECT_EQ(host.TapeItem(0), "         1.5");
    EXPECT_EQ(host.Selected(), 0);
}

TEST_F(KeypadTest, DigitLimitFollowsThePrecisionOnlyWhenTheEntryIsReset) {
    Keys("1");
    core::ApplyCoreConfiguration(calc, 15);
    Keys("23456789");
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(Shown()[0], "12345678.");
    Keys("= 123456789012345");
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(Shown()[0], "123456789012345.");
    Keys("6");
    EXPECT_EQ(host.beeps, 2);
}

TEST_F(KeypadTest, CurrencyEntryTakesEightDigits) {
    Start(2);
    Keys("123456789");
    EXPECT_EQ(host.beeps, 1);
    Keys("=");
    EXPECT_EQ(host.TapeItem(0), "    12345678."); // "%.2f" is too long: figures
    Keys("C 1234 =");
    EXPECT_EQ(host.TapeItem(0), "       1234.00");
}

TEST_F(KeypadTest, PrecisionMenuIsGreyedFromEntryUntilEqualsOrClear) {
    auto menu_enabled = [&] {
        bool all = host.MenuItemEnabled(core::kCmdCurrency);
        for (int item = core::kCmdPrecision8; item <= core::kCmdPrecision15; ++item) {
            EXPECT_EQ(host.MenuItemEnabled(item), all);
        }
        EXPECT_EQ(calc.keypad.PrecisionMenuEnabled, all ? 1 : 0);
        return all;
    };
    EXPECT_TRUE(menu_enabled());
    Keys("2");
    EXPECT_FALSE(menu_enabled());
    Keys("+ 3 )");
    EXPECT_FALSE(menu_enabled());
    Keys("=");
    EXPECT_TRUE(menu_enabled());
    Keys(".");
    EXPECT_FALSE(menu_enabled());
    Keys("CE");
    EXPECT_FALSE(menu_enabled());
    Keys("C");
    EXPECT_TRUE(menu_enabled());
}

TEST_F(KeypadTest, PointStartingANumberKeepsThePreviousValueShown) {
    Keys("7 + .");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7."}));
    Keys("5 =");
    EXPECT_EQ(Shown()[0], "7.5");
}

TEST_F(KeypadTest, ChangeSignAtTheStackLimitLeavesTheValueAlone) {
    // 7168 operands fill the block to its last size; the top one is 7.
    for (int i = 0; i < 7167; ++i) {
        ASSERT_TRUE(core::PushValue(stack, 1));
        ASSERT_TRUE(core::PushOperator(stack, '+'));
    }
    ASSERT_TRUE(core::PushValue(stack, 7));
    Keys("+/-"); // the "*" fits, the -1 cannot: the "*" is taken back, nothing is squared
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Unable to continue\n");
    EXPECT_EQ(stack.Top, 64511);
    EXPECT_TRUE(core::TopIsValue(stack));
    EXPECT_EQ(core::CurrentValue(stack), 7);
    EXPECT_EQ(host.TapeSize(), 1);
    Keys("=");
    EXPECT_EQ(Shown()[0], "7174.");
}

TEST_F(KeypadTest, OffPostsQuitAndOtherIdentifiersAreNoKeypadCommands) {
    EXPECT_FALSE(core::ExecuteKeypadCommand(calc, core::kCmdFunctionKey1, 0));
    EXPECT_FALSE(core::ExecuteKeypadCommand(calc, 40017, 0));
    EXPECT_FALSE(host.quit_posted);
    EXPECT_TRUE(core::ExecuteKeypadCommand(calc, core::kCmdOff, 0));
    EXPECT_TRUE(host.quit_posted);
}

} // namespace
} // namespace core_test
