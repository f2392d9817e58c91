/*
 * Checks the program keys and the recorder that writes into them, without a window. The key tests
 * set names and programs directly and show that limits count characters while the returned lengths
 * count bytes. The recorder tests append to a working copy of the keys and follow two things: the
 * program text and the committed length, the point from which the next append writes. A test that
 * sets a working program by hand must then choose the key again or commit, so that this length
 * matches the new text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/program_key.h"
#include "programs/recorder.h"

namespace programs {
namespace {

TEST(ProgramKey, LabelIsTheNameOrFnAndItsNumber) {
    ProgramKey key;
    char label[kNameBytes + 1];
    // The key is the same for 3 and 11, so the number in the label comes from the argument; once a
    // name is set, the number no longer shows.
    KeyLabel(key, 3, label);
    EXPECT_STREQ(label, "Fn3");
    KeyLabel(key, 11, label);
    EXPECT_STREQ(label, "Fn11");
    EXPECT_EQ(SetKeyName(key, "Fifteen chars!!"), 15u);
    KeyLabel(key, 3, label);
    EXPECT_STREQ(label, "Fifteen chars!!");
}

TEST(ProgramKey, NamesAndProgramsKeepTheirLimits) {
    ProgramKey key;
    // Returns the length kept, not the length given: the sixteenth character is dropped and 15
    // comes back.
    EXPECT_EQ(SetKeyName(key, "Sixteen chars!!!"), 15u);
    EXPECT_STREQ(key.name, "Sixteen chars!!");
    std::string program(128, '7');
    EXPECT_EQ(SetKeyProgram(key, program.c_str()), 128u);
    EXPECT_EQ(key.program, program);
    EXPECT_EQ(SetKeyProgram(key, (program + "+").c_str()), 128u);
    EXPECT_EQ(key.program, program);
}

// Repeats a whole string, where std::string's own count repeats a single byte; the characters
// below take two and four bytes.
std::string Times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

// Limits count characters (code points) and never cut one in half.
TEST(ProgramKey, LimitsCountCharactersInAnyScript) {
    const std::string o = "\xC3\xB6";
    const std::string gothic = "\xF0\x90\x8C\xB0";
    ProgramKey key;
    // Fifteen characters of two bytes each are within the limit and make 30 bytes.
    EXPECT_EQ(SetKeyName(key, Times(15, o).c_str()), 30u);
    EXPECT_EQ(key.name, Times(15, o));
    // Sixteen characters are given and fifteen kept, 15 * 4 = 60 bytes.
    EXPECT_EQ(SetKeyName(key, Times(16, gothic).c_str()), 60u);
    EXPECT_EQ(key.name, Times(15, gothic));
    // The one-byte "A" leaves room for 14 of the two-byte characters: 1 + 14 * 2 = 29.
    EXPECT_EQ(SetKeyName(key, (std::string("A") + Times(20, o)).c_str()), 29u);
    // "1+" uses two of the 128 characters, so 126 of the 200 that follow are kept. Text that is
    // too long is cut here, whereas the recorder refuses an append that does not fit.
    EXPECT_EQ(SetKeyProgram(key, (std::string("1+") + Times(200, gothic)).c_str()), 2u + 4 * 126);
    EXPECT_EQ(key.program, "1+" + Times(126, gothic));
}

// The index is the command less 5027, so 5037 gives 10; the neighbours on both sides, 5026 and
// 5038, give -1.
TEST(ProgramKey, OnlyTheElevenFunctionKeyCommandsHaveAKey) {
    EXPECT_EQ(KeyIndexOfCommand(5027), 0);
    EXPECT_EQ(KeyIndexOfCommand(5037), 10);
    EXPECT_EQ(KeyIndexOfCommand(5026), -1);
    EXPECT_EQ(KeyIndexOfCommand(5038), -1);
}

// A recorder programming key 2 (index 1), whose program field shows every change.
struct RecorderFixture : ::testing::Test {
    Recorder recorder;
    std::vector<std::string> shown;

    void SetUp() override {
        // A lambda without captures can serve as a plain function pointer, so the fixture comes in
        // through the context. The text is copied into shown, which keeps it after the recorder
        // changes its program.
        recorder.program_changed = [](void* context, const char* program) {
            static_cast<RecorderFixture*>(context)->shown.emplace_back(program);
        };
        recorder.program_changed_context = this;
        ChooseRecordingKey(recorder, 1);
    }
    std::string Program() const { return RecordedProgram(recorder); }
};

// Provisional text lasts until the next append writes over it, unless a commit comes first;
// committing text moves the committed length past itself at once.
constexpr auto kProvisional = core::AppendKind::Provisional;
constexpr auto kCommitting = core::AppendKind::Committing;

// A step with no text is a commit alone.
struct AppendStep {
    const char* text;
    core::AppendKind kind;
    // The result expected from Append; not looked at in a step that only commits.
    bool written;
};

struct AppendCase {
    const char* name;
    std::vector<AppendStep> steps;
    const char* program;
    // How much of the program is kept when the next append comes.
    std::size_t committed;
};

// In the second case "12" is committed, so the length is 2 and " + " is written after it but stays
// provisional. In the third, " - " starts at length 1 again and takes the place of " + ". A
// committing token counts in full: "5" and "<M1+>" give 1 + 5 = 6. Without a commit the length is
// still 0, so "<CLR>" overwrites the "3".
TEST_F(RecorderFixture, AppendsRewriteProvisionalTextAndCommitsKeepIt) {
    const AppendCase cases[] = {
        {"digits grow one number",
         {{"1", kProvisional, true}, {"12", kProvisional, true}, {"123", kProvisional, true}},
         "123",
         0},
        {"an operator commits the number before it",
         {{"12", kProvisional, true}, {nullptr, kProvisional, true}, {" + ", kProvisional, true}},
         "12 + ",
         2},
        {"a second operator replaces the first",
         {{"7", kProvisional, true},
          {nullptr, kProvisional, true},
          {" + ", kProvisional, true},
          {" - ", kProvisional, true}},
         "7 - ",
         1},
        {"a token directly after a number",
         {{"5", kProvisional, true}, {nullptr, kProvisional, true}, {"<M1+>", kCommitting, true}},
         "5<M1+>",
         6},
        {"a committing append after provisional text replaces it",
         {{"3", kProvisional, true}, {"<CLR>", kCommitting, true}},
         "<CLR>",
         5},
    };
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recorder. Emptying the program and choosing the key again puts the
        // committed length back to 0; otherwise a case would start at the length the last one
        // reached.
        SetKeyProgram(recorder.working.keys[1], "");
        ChooseRecordingKey(recorder, 1);
        for (const AppendStep& step : c.steps) {
            if (step.text == nullptr) {
                recorder.Commit();
            } else {
                EXPECT_EQ(recorder.Append(step.text, step.kind), step.written);
            }
        }
        EXPECT_EQ(Program(), c.program);
        EXPECT_EQ(recorder.state.committed_length, c.committed);
    }
}

TEST_F(RecorderFixture, NoAppendTakesTheProgramPastOneHundredTwentyEightCharacters) {
    std::string start(123, '1');
    SetKeyProgram(recorder.working.keys[1], start.c_str());
    ChooseRecordingKey(recorder, 1);
    EXPECT_TRUE(AppendToProgram(recorder, "<M1R>", kCommitting)); // 128 exactly
    EXPECT_EQ(Program().size(), 128u);
    EXPECT_FALSE(AppendToProgram(recorder, "5", kProvisional)); // 129: refused, nothing changes
    EXPECT_EQ(Program(), start + "<M1R>");
    EXPECT_EQ(recorder.state.committed_length, 128u);

    // Provisional text counts from the committed length, not the end: 123 + "12345" fits.
    SetKeyProgram(recorder.working.keys[1], start.c_str());
    // Choosing the key again moves the committed length from 128 back to 123, the end of the new
    // text.
    ChooseRecordingKey(recorder, 1);
    EXPECT_TRUE(AppendToProgram(recorder, "1234", kProvisional));
    EXPECT_TRUE(AppendToProgram(recorder, "12345", kProvisional));
    // 123 + 6 is 129, so this is refused, and the earlier provisional "12345" stays in place.
    EXPECT_FALSE(AppendToProgram(recorder, "123456", kProvisional));
    EXPECT_EQ(Program(), start + "12345");
}

TEST_F(RecorderFixture, EveryAppendShowsTheWholeProgramAndRefusalsShowNothing) {
    SetKeyProgram(recorder.working.keys[1], "9 ");
    ChooseRecordingKey(recorder, 1);
    AppendToProgram(recorder, "1", kProvisional);
    AppendToProgram(recorder, "12", kProvisional);
    AppendToProgram(recorder, std::string(200, '1'), kProvisional);
    // The callback gets the whole program, not just the new piece. "12" replaced "1" after the
    // committed "9 "; the append of 200 was refused without a call, and choosing the key made none
    // either.
    EXPECT_EQ(shown, (std::vector<std::string>{"9 1", "9 12"}));
}

TEST_F(RecorderFixture, NothingIsWrittenWhileRecordingIsOff) {
    CancelRecording(recorder);
    EXPECT_FALSE(recorder.RecordingOn());
    EXPECT_FALSE(recorder.Append("1", kCommitting));
    EXPECT_EQ(Program(), "");
    EXPECT_TRUE(shown.empty());
}

TEST_F(RecorderFixture, ChoosingAKeyGoesOnAtTheEndOfItsProgram) {
    StoredKeys stored;
    SetKeyProgram(stored.keys[2], "4 * 5");
    SetKeyProgram(stored.keys[6], "beyond the listed four");
    // Only the first four keys are taken over, so index 6 is empty in the working copy although
    // the stored key has a program.
    OpenWorkingKeys(recorder, stored, 4);
    ChooseRecordingKey(recorder, 0);
    recorder.Append("1", kProvisional);
    // Moving to another key keeps the provisional "1" of key index 0, which is stored at the end
    // without a commit of its own.
    ChooseRecordingKey(recorder, 2);
    EXPECT_EQ(recorder.CommittedLength(), 5u);
    recorder.Append(" = ", kCommitting);
    EXPECT_STREQ(recorder.working.keys[2].program, "4 * 5 = ");
    EXPECT_STREQ(recorder.working.keys[6].program, "");

    // Writes back the same four keys; writing all of them would replace stored key index 6 with
    // its empty working copy.
    EndRecording(recorder, stored, 4);
    EXPECT_FALSE(recorder.RecordingOn());
    EXPECT_STREQ(stored.keys[0].program, "1");
    EXPECT_STREQ(stored.keys[2].program, "4 * 5 = ");
    EXPECT_STREQ(stored.keys[6].program, "beyond the listed four"); // not listed: untouched
}

} // namespace
} // namespace programs

namespace programs {
namespace {

// A program edited by hand in another script still takes 128 characters, not bytes.
TEST_F(RecorderFixture, TheLimitOf128CountsCharacters) {
    // 120 characters but 240 bytes, so a limit counted in bytes would already be passed; in
    // characters there is room for exactly eight more.
    std::string hand_made = Times(120, "\xC3\xB6");
    SetKeyProgram(recorder.working.keys[1], hand_made.c_str());
    // The program was set directly, so the commit moves the committed length to its end; the
    // append then goes after the text, not over it.
    CommitProgram(recorder);
    EXPECT_TRUE(AppendToProgram(recorder, "12345678", kCommitting));
    EXPECT_FALSE(AppendToProgram(recorder, "9", kCommitting));
    EXPECT_EQ(Program(), hand_made + "12345678");
    // Key tokens are held to the same limit as other text.
    EXPECT_FALSE(AppendKeyToken(recorder, "<Fn1>"));
}

} // namespace
} // namespace programs
