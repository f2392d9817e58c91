// The placement rules on the keypad window: the position-changing and frame-calculation
// hooks of its window procedure, and the clamp that start-up runs once.
#pragma once

#include "platform/base/window_types.h"

namespace shell {

struct KeypadShell;

// WM_WINDOWPOSCHANGING: lparam the proposed change, which may be altered.
void PositionChangingHook(KeypadShell& shell, platform::LParam lparam);
// WM_NCCALCSIZE with a non-zero wparam: lparam the proposed and previous rectangles.
void FrameCalculationHook(KeypadShell& shell, platform::LParam lparam);
// Brings the window position and the icon position onto the desktop, from the window's
// rectangle as ApplyConfiguration left it.
void ClampPositions(KeypadShell& shell);

} // namespace shell
