// A hand-edited settings file whose function keys run each other: one key press of the
// real keypad window shows one error box (the first) and rings the desktop's bell once,
// while every beep the press makes is still counted.
#include "keypad_window_fixture.h"

#include "platform/window/beep.h"
#include "tests/platform/box_answerer.h"

namespace shell_test {
namespace {

std::string Repeated(const std::string& item, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += item;
    }
    return text;
}

TEST_F(KeypadWindowTest, OnePressShowsOneErrorBoxAndRingsTheBellOnce) {
    platform_test::AnswerMessageBoxes();
    platform_test::ForgetSeenBoxes();
    // Fn1 runs Fn2 25 times and Fn2 runs Fn1 25 times: 625 refused runs of a running key.
    WriteSettings("[Program keys]\nFn1=" + Repeated("<Fn2>", 25) +
                  "\nFn2=" + Repeated("<Fn1>", 25) + "\nFn3=5%3\n");
    Start();
    unsigned long beeps = BeepCount();
    unsigned long bells = BellsRung();
    Press(Qt::Key_F1);
    Release(Qt::Key_F1);
    ASSERT_EQ(platform_test::SeenBoxes().size(), 1u);
    EXPECT_EQ(platform_test::SeenBoxes()[0].text, "Error in execution of Fn1");
    EXPECT_EQ(BeepCount() - beeps, 625u) << "every beep is counted";
    EXPECT_EQ(BellsRung() - bells, 1u);

    // Each press is a press of its own: its box and its bell come again.
    Press(Qt::Key_F2);
    Release(Qt::Key_F2);
    ASSERT_EQ(platform_test::SeenBoxes().size(), 2u);
    EXPECT_EQ(platform_test::SeenBoxes()[1].text, "Error in execution of Fn2");
    EXPECT_EQ(BellsRung() - bells, 2u);
    Press(Qt::Key_F3); // a refused "%" beeps, with the bell
    Release(Qt::Key_F3);
    EXPECT_EQ(BeepCount() - beeps, 1251u);
    EXPECT_EQ(BellsRung() - bells, 3u);
    EXPECT_EQ(Display(), "           3.");
}

} // namespace
} // namespace shell_test
