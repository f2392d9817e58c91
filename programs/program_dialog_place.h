// Where the Program-a-Key dialog opens: above the calculator window when there is room
// for it there, at the top of the screen with the calculator window moved down below it
// when there is not, and nothing moved when the two are together taller than the screen.
#pragma once

#include "platform/base/window_types.h"

namespace programs {

struct DialogPlacement {
    bool move_dialog = false;
    int dialog_top = 0;
    bool move_keypad = false;
    int keypad_top = 0;
};

// screen, dialog and keypad are window rectangles in screen pixels. Moves keep each
// window's size and horizontal position.
DialogPlacement PlaceProgramDialog(const platform::Rect& screen, const platform::Rect& dialog,
                                   const platform::Rect& keypad);

// Applies the placement to the two windows, without changing size or stacking order.
void MoveProgramDialog(platform::WindowHandle dialog, platform::WindowHandle keypad);

} // namespace programs
