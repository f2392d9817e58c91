// With a button font so large that the calculator and the dialog are together taller
// than the screen, opening the dialog moves neither window.
#include "keypad_fixture.h"

#include "platform/window/placement.h"

namespace programs_test {
namespace {

using namespace platform;

class TallKeypadTest : public KeypadTest {};

TEST_F(TallKeypadTest, NothingMovesWhenBothAreTallerThanTheScreen) {
    SetWindowPos(Keypad(), HWND_TOP, 40, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Rect screen, keypad_before;
    GetWindowRect(GetDesktopWindow(), &screen);
    GetWindowRect(Keypad(), &keypad_before);
    OpenDialog();
    Rect dialog, keypad;
    GetWindowRect(Dialog(), &dialog);
    GetWindowRect(Keypad(), &keypad);
    ASSERT_GE((dialog.bottom - dialog.top) + (keypad.bottom - keypad.top),
              screen.bottom - screen.top);
    EXPECT_EQ(keypad.top, keypad_before.top);
    EXPECT_EQ(keypad.left, keypad_before.left);
    // The dialog stays where it was made: at the origin of the calculator's client area.
    EXPECT_GT(dialog.top, keypad.top);
    EXPECT_LT(dialog.top, keypad.top + 80);
}

} // namespace
} // namespace programs_test
