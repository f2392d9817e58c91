// Memories and their captions, copy and paste texts, history recall.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "core/commands.h"
#include "core/keypad.h"
#include "tests/core/calculator_fixture.h"

namespace core_test {
namespace {

using Strings = std::vector<std::string>;
using MemoryTest = CalculatorFixture;

// Captions follow the sum, not the key pressed: zero gives the label, anything else eight
// significant digits. The "C M2+" step adds 0, so the button still loses the template's caption
// and takes the label.
TEST_F(MemoryTest, AddClearAndCaptions) {
    EXPECT_EQ(host.ButtonCaption(11), "Mem  1 &Recall"); // the template's caption stands
    Keys("5 M1+ M1+");
    EXPECT_EQ(calc.memories.Memory1, 10);
    EXPECT_EQ(host.ButtonCaption(11), "10.000000");
    Keys("M1C");
    EXPECT_EQ(calc.memories.Memory1, 0);
    EXPECT_EQ(host.ButtonCaption(11), "&Mem 1 Recall");
    Keys("C M2+");
    EXPECT_EQ(calc.memories.Memory2, 0);
    EXPECT_EQ(host.ButtonCaption(12), "&Mem 2 Recall");
    Keys("1 / 3 = M2+");
    EXPECT_EQ(host.ButtonCaption(12), "0.33333333");
    Keys("C 12345678 * 1000 = M2C M2+");
    EXPECT_EQ(host.ButtonCaption(12), "1.2345678e+010");
    EXPECT_EQ(host.beeps, 0);
}

struct RecallCase {
    const char* keys; // run with Memory1 at 10
    // Index 0 is the current line; the tape follows, newest first.
    Strings shown;
    // Operands from the bottom up, so "2 +" and then 12.5 gives {2, 12.5}.
    std::vector<double> stack;
};

class RecallTest : public CalculatorFixture, public ::testing::WithParamInterface<RecallCase> {};

TEST_P(RecallTest, EntersTheMemorySilently) {
    calc.memories.Memory1 = 10;
    Keys(GetParam().keys);
    EXPECT_EQ(Shown(), GetParam().shown);
    EXPECT_EQ(StackOperands(), GetParam().stack);
    EXPECT_EQ(host.beeps, 0);
    // A recalled number is already finished. After COPY, by contrast, the entry stays open and a
    // typed 3 turns 12 into 123.
    EXPECT_EQ(calc.keypad.EntryActive, 0);
}

const RecallCase kRecallCases[] = {
    {"2 + M1R =", {"12.", "12."}, {12}},
    {"7 M1R", {"10."}, {10}},                // the typed 7 is discarded
    {"5 1/x M1R", {"2. -001"}, {0.2}},       // the stack already ends with an operand
    {"2 + 3 = M1R", {"10.", "5."}, {5, 10}}, // "=" pending: pushed before the memory
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// its type; a failing case is then named by its keys.
void PrintTo(const RecallCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

INSTANTIATE_TEST_SUITE_P(Memory, RecallTest, ::testing::ValuesIn(kRecallCases));

TEST_F(MemoryTest, RecallGreysThePrecisionMenu) {
    Keys("M1R");
    EXPECT_EQ(calc.keypad.PrecisionMenuEnabled, 0);
    EXPECT_FALSE(host.MenuItemEnabled(core::kCmdPrecision15));
}

using ClipboardTest = CalculatorFixture;

TEST_F(ClipboardTest, CopyWritesTheCaptionFormat) {
    Keys("2 + 3 = COPY");
    EXPECT_EQ(host.clipboard, "5.0000000");
    Keys("C 12 COPY");
    EXPECT_EQ(host.clipboard, "12.000000");
    Keys("3 =");
    EXPECT_EQ(Shown()[0], "123."); // the entry stayed active
    // The precision sets the significant digits of the copied text: 15 gives 123 twelve decimals,
    // while 2 gives it five, eight digits in all.
    core::ApplyCoreConfiguration(calc, 15);
    Keys("COPY");
    EXPECT_EQ(host.clipboard, "123.000000000000");
    core::ApplyCoreConfiguration(calc, 2);
    Keys("COPY");
    EXPECT_EQ(host.clipboard, "123.00000");
}

struct PasteCase {
    const char* clipboard;
    const char* keys_before;
    Strings shown;
    std::vector<double> stack;
};

class PasteTest : public CalculatorFixture, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, EntersAndShowsTheValue) {
    host.clipboard = GetParam().clipboard;
    Keys(GetParam().keys_before);
    Keys("PASTE");
    EXPECT_EQ(Shown(), GetParam().shown);
    EXPECT_EQ(StackOperands(), GetParam().stack);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(calc.keypad.EntryActive, 0);
    EXPECT_EQ(calc.keypad.PrecisionMenuEnabled, 0);
}

// Leading blanks are skipped, then the longest decimal number is read and the rest ignored; no
// number reads as 0. Thus " -1.5e+2x" gives -150, and "1e+" gives 1 because an exponent without
// digits is dropped.
const PasteCase kPasteCases[] = {
    {"   42abc", "", {"42."}, {42}},
    {"abc", "", {"0."}, {0}},
    {"12.5", "2 +", {"12.5"}, {2, 12.5}},
    {"1e20", "", {"1.  20"}, {1e20}},
    {"9", "5", {"9."}, {9}},       // the typed 5 is discarded
    {"9", "5 1/x", {"9."}, {0.2}}, // shown although the stack refused it
    {"1e999", "", {"ERROR."}, {}}, // not finite: shown as an error, stack emptied
    {"12,5", "", {"12."}, {12}},   // the point is the only decimal sign
    // Only decimal numbers: no words, no hexadecimal forms, and the calculation stays.
    {"nano", "2 +", {"0."}, {2, 0}},
    {"inf", "2 +", {"0."}, {2, 0}},
    {"nanny", "", {"0."}, {0}},
    {"Info: 42", "", {"0."}, {0}},
    {"0x1A", "", {"0."}, {0}},
    {" -1.5e+2x", "", {"-150."}, {-150}},
    {"1e+", "", {"1."}, {1}},
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << '"' << c.keys_before << "\" paste \"" << c.clipboard << '"';
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PasteTest, ::testing::ValuesIn(kPasteCases));

TEST_F(ClipboardTest, PasteReadsAtMostOneHundredCharacters) {
    // Reading the 5 as well would make 101 digits and an exponent of 100 instead of 99.
    host.clipboard = std::string(100, '1') + "5";
    Keys("PASTE");
    EXPECT_EQ(Shown()[0], "1.1111111  99"); // 100 ones; the 101st character is not read
    // Leading blanks count towards the limit: 99 of them leave room for the 7 but not the 5.
    host.clipboard = std::string(99, ' ') + "75";
    Keys("C PASTE");
    EXPECT_EQ(Shown()[0], "7.");
}

TEST_F(ClipboardTest, PasteWithoutClipboardTextDoesNothing) {
    Keys("2 +");
    Keys("PASTE");
    EXPECT_EQ(Shown(), Strings{"2."});
    EXPECT_EQ(calc.keypad.PendingOperator, '+'); // not even the pending operator is pushed
    EXPECT_EQ(StackOperands(), std::vector<double>{2});
}

TEST_F(ClipboardTest, PasteAvailabilityFollowsTextAndEntry) {
    core::UpdatePasteAvailability(calc);
    EXPECT_FALSE(host.MenuItemEnabled(core::kCmdPaste));
    host.clipboard = "1";
    core::UpdatePasteAvailability(calc);
    EXPECT_TRUE(host.MenuItemEnabled(core::kCmdPaste));
    // An open entry greys the menu item although the clipboard still holds text. Only the menu is
    // affected: a paste command run during an entry still works and replaces the typed number.
    Keys("5");
    core::UpdatePasteAvailability(calc);
    EXPECT_FALSE(host.MenuItemEnabled(core::kCmdPaste));
}

using HistoryTest = CalculatorFixture;

TEST_F(HistoryTest, PickingAnItemMakesItTheCurrentOperand) {
    Keys("2 + 3 =");
    // The pick replaces the result on the stack instead of pushing a second operand, and it adds
    // its own line to the tape, which grows from one 5 to two.
    Pick(1);
    EXPECT_EQ(Shown(), (Strings{"5.", "5.", "5."}));
    EXPECT_EQ(StackOperands(), std::vector<double>{5});
    Keys("C 7 + 1 = 4 +");
    EXPECT_EQ(Shown(), (Strings{"4.", "8.", "5.", "5."}));
    // C kept the tape, so item 3 is the older 5, below the 8 and the newer 5.
    Pick(3);
    EXPECT_EQ(Shown()[0], "5.");
    Keys("1 =");
    EXPECT_EQ(Shown()[0], "6."); // the picked 5 replaced 4 before "+"
}

TEST_F(HistoryTest, PickedTextsReadBackAsShown) {
    Keys("1 2 3 4 5 6 7 8 * 1 0 =");
    // The tape writes the exponent after blanks, without an "e". Reading it back must join the
    // parts again: 1.2345678 and 8 give 123456780.
    EXPECT_EQ(Shown()[1], "1.2345678   8");
    // A pick needs an operand to replace; this 0 provides it.
    Keys("C 0 +");
    Pick(1);
    EXPECT_EQ(StackOperands(), std::vector<double>{123456780});
}

TEST_F(HistoryTest, PickedCurrencyTextsOfValuesNotFiniteReadBackAsThem) {
    // With precision 2 these values appear as "inf" and "-inf", which a paste would read as 0. The
    // sum and product after each pick tell the difference: a 0 would give 1 and 0.
    Start(2);
    Keys("1 / 0 =");
    Pick(1);
    Keys("+ 1 =");
    EXPECT_EQ(Shown()[0], "inf");
    Keys("C 0 - 1 = / 0 =");
    Pick(1);
    Keys("* 2 =");
    EXPECT_EQ(Shown()[0], "-inf");
}

TEST_F(HistoryTest, PickingWithoutAnOperandOnTopChangesOnlyWhatIsShown) {
    Keys("2 + 3 = C");
    Pick(1);
    EXPECT_EQ(Shown(), (Strings{"0.", "5."}));
    EXPECT_EQ(host.Selected(), 1);
    EXPECT_EQ(StackOperands(), std::vector<double>{});
    // Now the open parenthesis is on top, so the 4 beneath it must stay as it is.
    Keys("4 + (");
    Pick(1);
    EXPECT_EQ(StackOperands(), std::vector<double>{4});
}

TEST_F(HistoryTest, LosingTheFocusClosesTheDropDown) {
    host.DropDown();
    core::ExecuteKeypadCommand(calc, core::kCmdDisplayTape, core::kNotifyKillFocus);
    EXPECT_FALSE(host.TapeIsDropped());
    Keys("2 + 3 =");
    host.TapeSelect(1);
    core::ExecuteKeypadCommand(calc, core::kCmdDisplayTape, 0); // other notifications: nothing
    // The current line and one result. Had the notification counted as a pick, a third line would
    // have been added.
    EXPECT_EQ(host.TapeSize(), 2);
}

} // namespace
} // namespace core_test
