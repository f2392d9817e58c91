#include <string>

#include "tests/programs/calculator_fixture.h"

namespace programs {
namespace {

// Counts the commands the player hands over on their way to the calculator.
struct CountingRoute {
    CommandRoute* route = nullptr;
    std::uint64_t commands = 0;
};

void CountAndRoute(void* context, CalcCommand command) {
    CountingRoute& counting = *static_cast<CountingRoute*>(context);
    ++counting.commands;
    RouteCommand(counting.route, command);
}

struct PressBoundTest : CalculatorFixture {
    CountingRoute counting;

    void SetUp() override {
        CalculatorFixture::SetUp();
        counting.commands = 0;
        counting.route = &session->route;
        session->player.handler = CountAndRoute;
        session->player.handler_context = &counting;
    }

    void ExpectAllRunsEnded() {
        for (int count : session->player.KeyRunCount) {
            EXPECT_EQ(count, 0);
        }
        EXPECT_EQ(session->player.runs_in_progress, 0);
    }
};

std::string Repeated(const char* item, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += item;
    }
    return text;
}

// Fn1 to Fn8 each run the next key 25 times, Fn9 and Fn10 run the next 21 times (their
// tokens are 6 characters), and Fn11 is one "+": one press of Fn1 would run about 7e13
// commands. The press ends after 10 million, with a box that says so for the pressed key.
TEST_F(PressBoundTest, OnePressRunsAtMostTenMillionCommandsAndTheCalculatorGoesOn) {
    for (int n = 1; n <= 8; ++n) {
        Store(n, Repeated(("<Fn" + std::to_string(n + 1) + ">").c_str(), 25).c_str());
    }
    Store(9, Repeated("<Fn10>", 21).c_str());
    Store(10, Repeated("<Fn11>", 21).c_str());
    Store(11, "+");
    RecordAfresh(4);
    Press("2");

    Press("<Fn1>");
    EXPECT_EQ(counting.commands, kPressCommandLimit);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fn1 stopped after 10,000,000 commands"});
    const tools::ShownMessage& box = session->host.messages[0];
    EXPECT_FALSE(box.caption.has_value()); // the system's caption, as an execution error's
    EXPECT_EQ(box.icon, core::MessageIcon::None);
    EXPECT_TRUE(box.task_modal);
    EXPECT_TRUE(box.owned);
    EXPECT_EQ(session->host.beeps, 1);
    ExpectAllRunsEnded();
    EXPECT_TRUE(session->recorder.RecordingOn());
    EXPECT_EQ(Recorded(), "2<Fn1>");

    // The next press has a bound of its own, and the keypad answers as before.
    counting.commands = 0;
    Press("<Fn11>3=");
    EXPECT_EQ(counting.commands, 1u);
    EXPECT_EQ(Display(), "5.");
    EXPECT_EQ(Messages().size(), 1u);
}

struct BoundCase {
    const char* program;
    std::uint64_t commands;
    int error;
    const char* display;
};

TEST_F(PressBoundTest, TheBoundCountsEveryCommandOfThePressNestedRunsIncluded) {
    const BoundCase cases[] = {
        {"1+2+3", 5, 0, "3."},        // exactly the bound: no error
        {"1+2+3=", 5, 1, "3."},       // one more: the "=" is not run
        {"1+<Fn2>+3", 5, 1, "3."},    // Fn2 ("2+3") is cut inside; Fn1 runs no further
        {"<Fn2><Fn2>", 5, 1, "3."},   // the second Fn2 is cut before its first command
        {"   1 +  2   ", 3, 0, "2."}, // blanks are no commands
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.program);
        session = std::make_unique<tools::KeysSession>();
        SetUp();
        session->player.press_command_limit = 5;
        Store(1, c.program);
        Store(2, "2+3");
        Press("<Fn1>");
        EXPECT_EQ(counting.commands, c.commands);
        EXPECT_EQ(Messages(), std::vector<std::string>(static_cast<std::size_t>(c.error),
                                                       "Fn1 stopped after 5 commands"));
        EXPECT_EQ(Display(), c.display);
        ExpectAllRunsEnded();
    }
}

} // namespace
} // namespace programs
