// The About box: the program's name and version, its makers, its icon drawn at twice its
// size in a frame, and the free memory, the floating-point hardware and the free space of
// the current drive, read when the box opens.
#pragma once

#include "platform/base/window_types.h"

namespace info {

// Command 57669 of the keypad window: runs the box modally, owned by the keypad window,
// until its OK button is pressed (Esc and the close button do not end it). Answers the
// box's result: 0 after OK, -1 when the box could not be made.
int RunAboutBox(platform::WindowHandle keypad);

} // namespace info
