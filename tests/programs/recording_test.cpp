#include <string>

#include "core/number_text.h"
#include "tests/programs/calculator_fixture.h"

namespace programs {
namespace {

using RecordingTest = CalculatorFixture;

struct RecordCase {
    const char* keys;
    const char* program;
};

TEST_F(RecordingTest, KeySequencesRecordTheirProgramTexts) {
    const RecordCase cases[] = {
        {"12+3=", "12 + 3 = "},
        {"2*(3+4)=", "2 * ( 3 + 4 )  = "},
        {"2(3)=", "2 ( 3 )  = "},
        {"5<M1+>", "5<M1+>"},
        {"7+-2", "7 - 2"},
        {"12+-3=", "12 - 3 = "},
        {".5+1=", ".5 + 1 = "},
        {"50+10%=", "50 + 10 %  = "},
        {"5%", "5 % "}, // percent not applied, but "%" made pending
        {"4<1/x>", "4<1/x>"},
        {"2-3<x-y>=", "2 - 3<x-y> = "},
        {"<x-y>", ""}, // no exchange made
        {"5<+/->", "5<+/->"},
        {"<+/->", ""}, // no sign changed on an empty stack
        {"1+2<CLR>3", "1 + 2<CLR>3"},
        {"2+<M1R>=", "2 + <M1R> = "},
        {"<M1C><M2R><M2+><M2C>", "<M1C><M2R><M2+><M2C>"},
        {"12{CE}3=", "3 = "}, // clear entry records nothing; the next number rewrites 12
        {"12{COPY}+", "12 + "},
        {"123456789", "12345678"}, // the refused ninth digit writes nothing
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.keys);
        session = std::make_unique<tools::KeysSession>();
        SetUp();
        Record(3);
        Press(c.keys);
        EXPECT_EQ(Recorded(), c.program);
    }
}

TEST_F(RecordingTest, NothingIsRecordedBeforeAKeyIsChosenOrAfterRecordingEnds) {
    OpenWorkingKeys(session->recorder, session->stored, kKeyCount);
    Press("1+2=");
    ChooseRecordingKey(session->recorder, 0);
    Press("3*4=");
    EndRecording(session->recorder, session->stored, kKeyCount);
    Press("5-");
    EXPECT_STREQ(session->stored.keys[0].program, "3 * 4 = ");
}

TEST_F(RecordingTest, AFunctionKeyRunsItsStoredProgramAndRecordsOnlyItsToken) {
    Store(2, "1+2=");
    Store(3, "9");
    RecordAfresh(3);
    Press("<Fn2>");
    EXPECT_EQ(Display(), "3.");
    EXPECT_EQ(Recorded(), "<Fn2>");
    Press("<Fn5>");
    EXPECT_EQ(Recorded(), "<Fn2><Fn5>");
    // The key being programmed runs its stored program; its token goes into the new one.
    Press("<CLR><Fn3>");
    EXPECT_EQ(Display(), "9.");
    EXPECT_EQ(Recorded(), "<Fn2><Fn5><CLR><Fn3>");
    EXPECT_TRUE(session->recorder.RecordingOn());

    EndRecording(session->recorder, session->stored, kKeyCount);
    Press("<CLR><Fn3>");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error in execution of Fn3"});
    EXPECT_FALSE(session->recorder.RecordingOn());
}

TEST_F(RecordingTest, TheNumberBeingTypedStaysBeforeAFunctionKeysToken) {
    Record(1);
    Press("12<Fn5>+3");
    EXPECT_EQ(Recorded(), "12<Fn5> + 3");
}

struct OpenNumberCase {
    const char* before; // keyed before recording begins: a number is still being typed
    const char* keys;   // keyed while recording
    const char* program;
};

// Only the keys typed while recording are written, so the key pressed in the state
// recording began in computes what was keyed; the dialog's deleting begins the program
// afresh the same way.
TEST_F(RecordingTest, ANumberOpenWhenRecordingBeginsKeepsItsEarlierKeysOut) {
    const OpenNumberCase cases[] = {
        {"2<M1+>3+", "3", "3"}, // "+" refused: 3 is still open and becomes 33
        {"2<M1+>3+", "3+1=", "3 + 1 = "},
        {"12", "3=", "3 = "},
        {".", "5*2=", "5 * 2 = "},
        {"0", "07", "07"}, // a further leading zero is written: it may push an operator
        {"4<1/x>7(", "8<+/->", "8<+/->"},
        {"9", "<Fn5>1", "<Fn5>1"},
    };
    for (const OpenNumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.keys);
        for (bool afresh : {false, true}) {
            session = std::make_unique<tools::KeysSession>();
            SetUp();
            Press(c.before);
            ASSERT_EQ(session->calc.keypad.EntryActive, 1);
            afresh ? RecordAfresh(2) : Record(2);
            Press(c.keys);
            std::string live = Display();
            EXPECT_EQ(Recorded(), c.program);
            EndRecording(session->recorder, session->stored, kKeyCount);

            session = std::make_unique<tools::KeysSession>();
            SetUp();
            Store(2, c.program);
            Press(c.before);
            Press("<Fn2>");
            EXPECT_EQ(Display(), live);
        }
    }
}

struct TokenFitCase {
    std::size_t length;
    const char* key;
    int appended;
};

TEST_F(RecordingTest, AFunctionKeysTokenIsAppendedOnlyWhenItFits) {
    const TokenFitCase cases[] = {
        {123, "<Fn1>", 1},  {124, "<Fn1>", 0},  {122, "<Fn10>", 1},
        {123, "<Fn10>", 0}, {123, "<Fn11>", 0}, {128, "<Fn1>", 0},
    };
    for (const TokenFitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + c.key);
        session = std::make_unique<tools::KeysSession>();
        SetUp();
        std::string start(c.length, ' ');
        Store(4, start.c_str());
        Record(4);
        Press(c.key);
        EXPECT_EQ(Recorded(), c.appended ? start + c.key : start);
        EXPECT_LE(Recorded().size(), kProgramLimit);
        EXPECT_EQ(session->host.beeps, 0);
    }
}

TEST_F(RecordingTest, OneHundredTwentyEightCharactersStayWholeAndTheNextDigitBeeps) {
    std::string start(127, ' ');
    Store(1, start.c_str());
    Record(1);
    Press("7");
    EXPECT_EQ(Recorded(), start + "7");
    Press("8");
    EXPECT_EQ(Recorded(), start + "7");
    EXPECT_EQ(session->host.beeps, 1);
    EXPECT_EQ(Display(), "78."); // the digit itself is still taken
    EndRecording(session->recorder, session->stored, kKeyCount);
    EXPECT_EQ(std::string(session->stored.keys[0].program), start + "7");
}

TEST_F(RecordingTest, RecordingIsGivenBackItsValueAfterARun) {
    Store(1, "1");
    Press("<Fn1>");
    EXPECT_FALSE(session->recorder.RecordingOn());
    Record(2);
    Press("<Fn1>");
    EXPECT_TRUE(session->recorder.RecordingOn());
    Store(1, "<Fn1>"); // also after the run ended in the error box
    Press("<Fn1>");
    EXPECT_TRUE(session->recorder.RecordingOn());
    EXPECT_EQ(Recorded(), "<Fn1><Fn1>");
}

// A pasted value records the digits and point of its caption text without trailing zeros,
// then "<+/->" when it is negative, or else the two exchanges that push it as the paste did. A
// value below 1 that uses every figure of the caption cannot be typed whole (the leading "0" takes
// one of the keypad's digits), so it records the nearest value the keypad takes. Playing the text
// back enters the recorded value without a refused digit; where nothing was rounded away the
// display is the same as after the paste itself.
struct PasteCase {
    const char* clipboard;
    const char* program;
    bool shown_alike;
};

TEST_F(RecordingTest, APastedValueRecordsATextThatReplaysAsTheSameValue) {
    const PasteCase cases[] = {
        {"12.5", "2 + 12.5<x-y><x-y>", true},
        {"-3.25", "2 + 3.25<+/->", true},
        {"100", "2 + 100<x-y><x-y>", true},
        {"0", "2 + 0<x-y><x-y>", true},
        {"42abc", "2 + 42<x-y><x-y>", true},
        {"1234567.8", "2 + 1234567.8<x-y><x-y>", true},
        {"0.125", "2 + 0.125<x-y><x-y>", true},
        {"-0.0625", "2 + 0.0625<+/->", true},
        {"99999999", "2 + 99999999<x-y><x-y>", true},
        {"123.456789", "2 + 123.45679<x-y><x-y>", true},
        {"0.12345678", "2 + 0.1234568<x-y><x-y>", false},
        {"-0.0012345678", "2 + 0.0012346<+/->", false},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.clipboard);
        session = std::make_unique<tools::KeysSession>();
        SetUp();
        Record(1);
        Press(std::string("2+{CLIP ") + c.clipboard + "}{PASTE}");
        EndRecording(session->recorder, session->stored, kKeyCount);
        EXPECT_STREQ(session->stored.keys[0].program, c.program);
        Press("=");
        std::string result = Display();

        long long beeps_before = session->host.beeps;
        Press("<CLR><Fn1>=");
        EXPECT_EQ(session->host.beeps, beeps_before);
        double recorded = core::ParseDouble(std::string(c.program).substr(4));
        EXPECT_EQ(Current(), 2 + (c.clipboard[0] == '-' ? -recorded : recorded));
        if (c.shown_alike) {
            EXPECT_EQ(Display(), result);
        }
    }
}

TEST_F(RecordingTest, APastedValueWithAnExponentIsRefusedWithItsMessage) {
    Record(1);
    Press("{CLIP 1e20}{PASTE}");
    EXPECT_EQ(Recorded(), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Number too large or small for use in program string, ignoring"});
    EXPECT_EQ(Current(), 1e20);
}

} // namespace
} // namespace programs
