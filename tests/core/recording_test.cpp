// What each command writes into the program being recorded, through the recorder seam.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "tests/core/calculator_fixture.h"

namespace core_test {
namespace {

struct RecordingCase {
    const char* keys;
    const char* program;
};

class RecordingTest : public CalculatorFixture,
                      public ::testing::WithParamInterface<RecordingCase> {};

TEST_P(RecordingTest, WritesTheCommandsTexts) {
    recorder.on = true;
    Keys(GetParam().keys);
    EXPECT_EQ(recorder.program, GetParam().program);
    EXPECT_EQ(host.beeps, 0);
}

const RecordingCase kRecordingCases[] = {
    {"1 2 + 3 =", "12 + 3 = "},
    {"1 2 + - 3 =", "12 - 3 = "}, // the second operator key overwrote the first
    {"2 * ( 3 + 4 ) =", "2 * ( 3 + 4 )  = "},
    {"2 ( 3 )", "2 ( 3 ) "}, // "(" is written as itself
    {"5 M1+", "5<M1+>"},
    {".5 +", ".5 + "}, // the point, not a "0" no key typed
    {"M1C M1R M2C M2+ M2R", "<M1C><M1R><M2C><M2+><M2R>"},
    {"4 1/x +/- C", "4<1/x><+/-><CLR>"},
    {"2 - 3 x-y", "2 - 3<x-y>"},
    {"2 - x-y", "2 - "}, // no exchange made: nothing recorded
    {"5 x-y", "5<x-y>"}, // no exchange made, but the number was finished
    {"+/-", ""},         // no sign change on an empty stack
    {"50 + 10 %", "50 + 10 % "},
    {"12 CE 3 COPY", "3"}, // clear entry and copy record nothing; the 3 rewrote the 12
    {"7 + =", "7 +  = "},  // only an operator key replaces an operator key
    {"5 + M1C 3", "5 + <M1C>3"},
    {"12 M1C 3 +", "12<M1C>3 + "},   // the number goes on after the token
    {"1 + 2 ) ( 5", "1 + 2 )  ( 5"}, // "(" after ")" does not repeat it
    {"12 CE", ""},                   // the number's keys are taken back
};

void PrintTo(const RecordingCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

INSTANTIATE_TEST_SUITE_P(Recorder, RecordingTest, ::testing::ValuesIn(kRecordingCases));

using RecordingLimitTest = CalculatorFixture;

TEST_F(RecordingLimitTest, PercentWithoutAnOperationBeepsAndIsRecorded) {
    recorder.on = true;
    Keys("5 %");
    EXPECT_EQ(recorder.program, "5 % ");
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(RecordingLimitTest, AppendsThatDoNotFitBeepOrStaySilentByCommand) {
    recorder.on = true;
    recorder.program = std::string(126, ' ');
    recorder.committed = 126;
    Keys("1 2");
    EXPECT_EQ(recorder.program.size(), 128u);
    EXPECT_EQ(host.beeps, 0);
    Keys("3"); // "123" would make 129
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(recorder.program.substr(126), "12");
    Keys("M1+"); // tokens are skipped without a sound
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(recorder.program.size(), 128u);
    Keys("=");
    EXPECT_EQ(host.beeps, 2);
    Keys("C");
    EXPECT_EQ(host.beeps, 2);
}

struct PasteRecordingCase {
    const char* clipboard;
    const char* program;
    int messages;
};

class PasteRecordingTest : public CalculatorFixture,
                           public ::testing::WithParamInterface<PasteRecordingCase> {};

TEST_P(PasteRecordingTest, RecordsATextThatPlaysBackAsTheValue) {
    recorder.on = true;
    host.clipboard = GetParam().clipboard;
    Keys("2 + PASTE");
    EXPECT_EQ(recorder.program, GetParam().program);
    ASSERT_EQ(static_cast<int>(host.messages.size()), GetParam().messages);
    if (GetParam().messages) {
        const tools::ShownMessage& shown = host.messages[0];
        EXPECT_EQ(shown.text, "Number too large or small for use in program string, ignoring");
        EXPECT_EQ(shown.icon, core::MessageIcon::Stop);
        EXPECT_TRUE(shown.task_modal);
        EXPECT_FALSE(shown.owned);
        EXPECT_FALSE(shown.caption.has_value());
    }
}

// A value is written as the keys that type it; the two exchanges push it, as the paste
// did, and stay only until a command that finishes the number itself.
const PasteRecordingCase kPasteRecordingCases[] = {
    {"12.5", "2 + 12.5<x-y><x-y>", 0},
    {"42", "2 + 42<x-y><x-y>", 0},
    {"-3.25", "2 + 3.25<+/->", 0},
    {"0", "2 + 0<x-y><x-y>", 0},
    {"0.001", "2 + 0.001<x-y><x-y>", 0},
    {"1e20", "2 + ", 1},
    {"0.00001", "2 + ", 1},
};

void PrintTo(const PasteRecordingCase& c, std::ostream* os) {
    *os << "paste \"" << c.clipboard << '"';
}

INSTANTIATE_TEST_SUITE_P(Recorder, PasteRecordingTest, ::testing::ValuesIn(kPasteRecordingCases));

struct PasteFitCase {
    std::size_t committed;
    const char* keys;
    const char* appended;
};

// "12.5" is shown as 12 characters, which must fit beside the committed text, and its keys
// are written only with the exchanges that finish them.
TEST_F(RecordingLimitTest, PastedValueMustFitWithItsDisplayTextAndItsFinish) {
    const PasteFitCase cases[] = {
        {114, "PASTE", "12.5<x-y><x-y>"},    {115, "PASTE", ""}, {116, "PASTE", ""},
        {114, "PASTE +", "12.5 + "}, // the operator key finishes the number: room again
        {110, "PASTE 3", "12.5<x-y><x-y>3"},
    };
    for (const PasteFitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.committed) + " " + c.keys);
        TearDown();
        recorder = TestRecorder();
        Start(8);
        recorder.on = true;
        host.clipboard = "12.5";
        recorder.program = std::string(c.committed, ' ');
        recorder.committed = c.committed;
        Keys(c.keys);
        EXPECT_EQ(recorder.program.substr(c.committed), c.appended);
    }
}

TEST_F(RecordingLimitTest, NothingIsRecordedWhileRecordingIsOff) {
    Keys("1 2 + 3 = M1+ C");
    EXPECT_EQ(recorder.program, "");
}

} // namespace
} // namespace core_test
