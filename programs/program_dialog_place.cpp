/*
 * Computes the placement from three rectangles without touching a window, then applies it in a
 * separate step that reads all the rectangles before moving anything.
 */
#include "programs/program_dialog_place.h"

#include "platform/window/placement.h"

namespace programs {

DialogPlacement PlaceProgramDialog(const platform::Rect& screen, const platform::Rect& dialog,
                                   const platform::Rect& keypad) {
    DialogPlacement placement;
    int height = dialog.bottom - dialog.top;
    if (height + (keypad.bottom - keypad.top) >= screen.bottom - screen.top) {
        return placement;
    }
    placement.move_dialog = true;
    // On a screen from 0 to 768 with a dialog 300 high and a keypad 250 high, a keypad top of 400
    // puts the dialog at 100; a top of 200 puts the dialog at 0 and the keypad at 300.
    if (keypad.top - screen.top > height) {
        placement.dialog_top = keypad.top - height;
        return placement;
    }
    placement.dialog_top = screen.top;
    placement.move_keypad = true;
    placement.keypad_top = screen.top + height;
    return placement;
}

void MoveProgramDialog(platform::WindowHandle dialog, platform::WindowHandle keypad) {
    using namespace platform;
    Rect screen;
    Rect dialog_rect;
    Rect keypad_rect;
    GetWindowRect(GetDesktopWindow(), &screen);
    GetWindowRect(dialog, &dialog_rect);
    GetWindowRect(keypad, &keypad_rect);
    DialogPlacement placement = PlaceProgramDialog(screen, dialog_rect, keypad_rect);
    // With these flags the zero sizes and HWND_TOP in the calls below are ignored.
    constexpr unsigned kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (placement.move_keypad) {
        SetWindowPos(keypad, HWND_TOP, keypad_rect.left, placement.keypad_top, 0, 0, kMoveOnly);
    }
    if (placement.move_dialog) {
        SetWindowPos(dialog, HWND_TOP, dialog_rect.left, placement.dialog_top, 0, 0, kMoveOnly);
    }
}

} // namespace programs
