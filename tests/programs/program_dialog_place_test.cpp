// Where the dialog opens: above the calculator window when there is room, else at the
// top of the screen with the calculator window moved down below it.
#include "keypad_fixture.h"

#include "platform/window/placement.h"
#include "programs/program_dialog_place.h"

namespace programs_test {
namespace {

using namespace platform;
using programs::DialogPlacement;
using programs::PlaceProgramDialog;

// The Rect starts uninitialised and is filled by GetWindowRect, in screen coordinates, so results
// for different windows can be compared directly.
Rect RectOf(WindowHandle window) {
    Rect rect;
    GetWindowRect(window, &rect);
    return rect;
}

TEST(PlaceProgramDialogTest, RulesOfTheOpeningPlace) {
    const Rect screen{0, 0, 800, 600};
    const Rect dialog{10, 0, 300, 140}; // 140 high
    // Rects are given as left, top, right, bottom. Room above means keypad top minus dialog height
    // stays greater than the screen top: 300 - 140 = 160 and 141 - 140 = 1 qualify, 140 - 140 = 0
    // does not. Then the dialog goes to 0 and the keypad to 140. In the last case 460 + 140 fills
    // the 600 of the screen, so nothing moves and both tops stay 0.
    struct Case {
        const char* name;
        Rect keypad;
        DialogPlacement expected; // dialog moved, its top, keypad moved, its top
    } cases[] = {
        {"room above", {10, 300, 450, 560}, {true, 160, false, 0}},
        {"room above just enough", {10, 141, 450, 400}, {true, 1, false, 0}},
        {"room of exactly the height is not enough", {10, 140, 450, 400}, {true, 0, true, 140}},
        {"no room above", {10, 20, 450, 280}, {true, 0, true, 140}},
        {"together as tall as the screen", {10, 300, 450, 760}, {false, 0, false, 0}},
    };
    for (const Case& c : cases) {
        DialogPlacement placement = PlaceProgramDialog(screen, dialog, c.keypad);
        EXPECT_EQ(placement.move_dialog, c.expected.move_dialog) << c.name;
        EXPECT_EQ(placement.dialog_top, c.expected.dialog_top) << c.name;
        EXPECT_EQ(placement.move_keypad, c.expected.move_keypad) << c.name;
        EXPECT_EQ(placement.keypad_top, c.expected.keypad_top) << c.name;
    }
}

class PlaceTest : public KeypadTest {
  protected:
    // before_ is read ahead of OpenDialog because opening may itself move the keypad. SWP_NOSIZE
    // and SWP_NOZORDER make the zero sizes and HWND_TOP count for nothing, so only the position
    // changes.
    void OpenWithKeypadAt(int top) {
        SetWindowPos(Keypad(), HWND_TOP, 40, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        before_ = RectOf(Keypad());
        OpenDialog();
        dialog_ = RectOf(Dialog());
        keypad_ = RectOf(Keypad());
    }
    Rect before_, dialog_, keypad_;
};

TEST_F(PlaceTest, AboveTheCalculatorWhenThereIsRoom) {
    OpenWithKeypadAt(300);
    EXPECT_EQ(dialog_.bottom, keypad_.top);
    EXPECT_EQ(keypad_.top, before_.top);
    EXPECT_EQ(keypad_.left, before_.left);
    EXPECT_GT(dialog_.left, keypad_.left); // at the calculator's client area, as made
    EXPECT_LT(dialog_.left, keypad_.left + 10);
}

TEST_F(PlaceTest, CalculatorMovedDownWhenThereIsNoRoomAbove) {
    OpenWithKeypadAt(40);
    Rect screen = RectOf(GetDesktopWindow());
    int height = dialog_.bottom - dialog_.top;
    // A dialog lower than 40 would fit above the keypad and the case under test would not arise.
    ASSERT_GE(height, 40);
    EXPECT_EQ(dialog_.top, screen.top);
    EXPECT_EQ(keypad_.top, screen.top + height);
    EXPECT_EQ(keypad_.left, before_.left);
    EXPECT_EQ(keypad_.bottom - keypad_.top, before_.bottom - before_.top);
}

} // namespace
} // namespace programs_test
