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
    recorder.on = 1;
    Keys(GetParam().keys);
    EXPECT_EQ(recorder.program, GetParam().program);
    EXPECT_EQ(host.beeps, 0);
}

const RecordingCase kRecordingCases[] = {
    {"1 2 + 3 =", "12 + 3 = "},
    {"1 2 + - 3 =", "12 - 3 = "}, // the second operator key overwrote the first
    {"2 * ( 3 + 4 ) =", "2 * ( 3 + 4 )  = "},
    {"2 ( 3 )", "2 * ( 3 ) "},
    {"5 M1+", "5<M1+>"},
    {".5 +", "0.5 + "},
    {"M1C M1R M2C M2+ M2R", "<M1C><M1R><M2C><M2+><M2R>"},
    {"4 1/x +/- C", "4<1/x><+/-><CLR>"},
    {"2 - 3 x-y", "2 - 3<x-y>"},
    {"2 - x-y", "2 - "}, // no exchange made: nothing recorded
    {"+/-", ""},         // no sign change on an empty stack
    {"50 + 10 %", "50 + 10 % "},
    {"12 CE 3 COPY", "3"}, // clear entry and copy record nothing; the 3 rewrote the 12
    {"7 + =", "7 = "},
};

void PrintTo(const RecordingCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

INSTANTIATE_TEST_SUITE_P(Recorder, RecordingTest, ::testing::ValuesIn(kRecordingCases));

using RecordingLimitTest = CalculatorFixture;

TEST_F(RecordingLimitTest, PercentWithoutAnOperationBeepsAndRecordsOnlyTheNumber) {
    recorder.on = 1;
    Keys("5 %");
    EXPECT_EQ(recorder.program, "5");
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(RecordingLimitTest, AppendsThatDoNotFitBeepOrStaySilentByCommand) {
    recorder.on = 1;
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
    recorder.on = 1;
    host.clipboard = GetParam().clipboard;
    Keys("2 + PASTE");
    EXPECT_EQ(recorder.program, GetParam().program);
    EXPECT_EQ(recorder.committed, recorder.program.size());
    ASSERT_EQ(static_cast<int>(host.messages.size()), GetParam().messages);
    if (GetParam().messages) {
        const tools::ShownMessage& shown = host.messages[0];
        EXPECT_EQ(shown.text, "Number too large or small for use in program string, ignoring");
        EXPECT_EQ(shown.icon, core::MessageIcon::Stop);
        EXPECT_EQ(shown.task_modal, 1);
        EXPECT_EQ(shown.owned, 0);
        EXPECT_FALSE(shown.caption.has_value());
    }
}

const PasteRecordingCase kPasteRecordingCases[] = {
    {"12.5", "2 + 12.5", 0}, {"42", "2 + 42", 0},       {"-3.25", "2 + 3.25<+/->", 0},
    {"0", "2 + 0", 0},       {"0.001", "2 + 0.001", 0}, {"1e20", "2 + ", 1},
    {"0.00001", "2 + ", 1},
};

void PrintTo(const PasteRecordingCase& c, std::ostream* os) {
    *os << "paste \"" << c.clipboard << '"';
}

INSTANTIATE_TEST_SUITE_P(Recorder, PasteRecordingTest, ::testing::ValuesIn(kPasteRecordingCases));

TEST_F(RecordingLimitTest, PastedValueMustFitWithItsDisplayText) {
    recorder.on = 1;
    host.clipboard = "12.5"; // shown as 12 characters
    recorder.program = std::string(116, ' ');
    recorder.committed = 116;
    Keys("PASTE");
    EXPECT_EQ(recorder.program.size(), 120u);
    recorder.program.resize(117);
    recorder.committed = 117;
    Keys("PASTE");
    EXPECT_EQ(recorder.program.size(), 117u);
}

TEST_F(RecordingLimitTest, NothingIsRecordedWhileRecordingIsOff) {
    Keys("1 2 + 3 = M1+ C");
    EXPECT_EQ(recorder.program, "");
}

} // namespace
} // namespace core_test
