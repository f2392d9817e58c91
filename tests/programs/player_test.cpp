/*
 * Plays stored programs by pressing function keys and checks what comes out: the display, beeps,
 * message boxes and memories. A table covers how program text is split into tokens, digits and
 * passed-over characters, and how keys run other keys. The tests after it look at memory tokens,
 * the form of the error box and playing while recording. Display, beeps and messages are read from
 * the session, so each table case works on a new one.
 */
#include <utility>

#include "tests/programs/calculator_fixture.h"

namespace programs {
namespace {

struct PlayCase {
    const char* name;
    std::vector<std::pair<int, const char*>> programs; // key number, stored program
    const char* keys;
    const char* display;
    long long beeps;
    std::vector<std::string> messages;
};

using PlayerTest = CalculatorFixture;

// Text that forms no token is read character by character: "<m1r>" enters only its 1, and "4<M1R"
// gives 41. A key already running is not started again; that attempt beeps and shows a box, and
// the programs go on after it. So "2 <Fn1> + 3 =" still reaches 5. With "<Fn2><Fn2>" and "<Fn1>1",
// Fn2 runs twice, fails on Fn1 each time and then enters its 1, which makes 11 and two messages.
TEST_F(PlayerTest, ProgramsRunTheirItemsAsTheKeysWouldBePressed) {
    const PlayCase cases[] = {
        {"an empty program does nothing", {}, "<Fn1>", "0.", 0, {}},
        {"a recorded program replays", {{1, "12 + 3 = "}}, "<Fn1>", "15.", 0, {}},
        {"a blank does not separate a number", {{1, "1 2"}}, "<Fn1>", "12.", 0, {}},
        {"a program goes on with the number being typed", {{1, "3"}}, "12<Fn1>", "123.", 0, {}},
        {"a lower-case token is letters and a digit", {{1, "<m1r>"}}, "<Fn1>", "1.", 0, {}},
        {"an unlisted key's digits enter", {{1, "<Fn12>"}}, "<Fn1>", "12.", 0, {}},
        {"a token cut by the program's end", {{1, "4<M1R"}}, "<Fn1>", "41.", 0, {}},
        {"a 9-character candidate is no token", {{1, "<1234567>"}}, "<Fn1>", "1234567.", 0, {}},
        {"no \">\" within 9 characters", {{1, "<12345678>"}}, "<Fn1>", "12345678.", 0, {}},
        {"letters and other bytes are passed over",
         {{1, "a1,b\xB7"
              "2>x"}},
         "<Fn1>",
         "12.",
         0,
         {}},
        {"one key runs another", {{1, "5 <Fn2> ="}, {2, "+ 1"}}, "<Fn1>", "6.", 0, {}},
        {"a key runs also when it is not shown", {{1, "<Fn9>"}, {9, "7"}}, "<Fn1>", "7.", 0, {}},
        {"a refused command beeps and the run goes on", {{1, "5 % 3"}}, "<Fn1>", "3.", 1, {}},
        {"a key that runs itself",
         {{1, "2 <Fn1> + 3 ="}},
         "<Fn1>",
         "5.",
         1,
         {"Error in execution of Fn1"}},
        {"two keys that run each other, pressed as Fn1",
         {{1, "<Fn2>"}, {2, "<Fn1>"}},
         "<Fn1>",
         "0.",
         1,
         {"Error in execution of Fn1"}},
        {"two keys that run each other, pressed as Fn2",
         {{1, "<Fn2>"}, {2, "<Fn1>"}},
         "<Fn2>",
         "0.",
         1,
         {"Error in execution of Fn2"}},
        {"each attempt to run a running key fails alone",
         {{1, "<Fn2><Fn2>"}, {2, "<Fn1>1"}},
         "<Fn1>",
         "11.",
         2,
         {"Error in execution of Fn1", "Error in execution of Fn1"}},
        // Fn1 runs Fn2 ... runs Fn11, each then enters a 1: eleven digits, the last three
        // past the digit limit of 8.
        {"runs nest eleven deep",
         {{1, "<Fn2>1"},
          {2, "<Fn3>1"},
          {3, "<Fn4>1"},
          {4, "<Fn5>1"},
          {5, "<Fn6>1"},
          {6, "<Fn7>1"},
          {7, "<Fn8>1"},
          {8, "<Fn9>1"},
          {9, "<Fn10>1"},
          {10, "<Fn11>1"},
          {11, "1"}},
         "<Fn1>",
         "11111111.",
         3,
         {}},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Beeps and messages of the last case go with the old session. The test framework calls
        // SetUp just once per test, so it is called by hand for the new one.
        session = std::make_unique<tools::KeysSession>();
        SetUp();
        for (const auto& [number, program] : c.programs) {
            Store(number, program);
        }
        Press(c.keys);
        EXPECT_EQ(Display(), c.display);
        EXPECT_EQ(session->host.beeps, c.beeps);
        EXPECT_EQ(Messages(), c.messages);
        // A run cut short by an error must take back its count just as a normal one does.
        for (int count : session->player.KeyRunCount) {
            EXPECT_EQ(count, 0);
        }
    }
}

TEST_F(PlayerTest, TokensRunTheirCommandsAndTheDigitAfterATokenIsKept) {
    // Starts at a value other than zero, so that the 0 below shows that <M2C> ran.
    session->calc.memories.Memory2 = 4;
    Store(1, "<M2C>7+<M1C>5<M1+><M1+>");
    Press("<Fn1>");
    // The 5 typed right after <M1C> is added twice, 5 + 5 = 10; had the token swallowed the digit,
    // the sum would differ.
    EXPECT_EQ(session->calc.memories.Memory1, 10);
    EXPECT_EQ(session->calc.memories.Memory2, 0);
    EXPECT_EQ(session->host.ButtonCaption(11), "10.000000");
    EXPECT_EQ(Current(), 5); // 7 + 5, not yet reduced
}

TEST_F(PlayerTest, TheErrorBoxIsTaskModalOwnedByTheCalculatorWithNoIconOrCaption) {
    Store(1, "<Fn1>");
    Press("<Fn1>");
    // ASSERT, not EXPECT, since the next line reads the first message and needs it to exist.
    ASSERT_EQ(session->host.messages.size(), 1u);
    const tools::ShownMessage& box = session->host.messages[0];
    EXPECT_EQ(box.text, "Error in execution of Fn1");
    // No caption at all, which is not the same as an empty one.
    EXPECT_EQ(box.caption, std::nullopt);
    EXPECT_EQ(box.icon, core::MessageIcon::None);
    EXPECT_TRUE(box.task_modal);
    EXPECT_TRUE(box.owned);
    EXPECT_EQ(session->host.beeps, 1);
}

TEST_F(PlayerTest, TheStoredProgramRunsWhileAnotherIsRecorded) {
    Store(1, "<M1+>");
    Record(1);
    // Makes the working copy differ from the stored program. Playing the copy would enter 99 and
    // leave Memory1 alone; the stored <M1+> adds the 5.
    SetKeyProgram(session->recorder.working.keys[0], "99");
    Press("5<Fn1>");
    EXPECT_EQ(session->calc.memories.Memory1, 5);
}

} // namespace
} // namespace programs
