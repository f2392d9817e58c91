// Inside platform/ only: what the desktop tells the application that becomes messages:
// focus moves (WM_KILLFOCUS, then WM_SETFOCUS, both sent) and changed desktop settings
// (WM_WININICHANGE to every top-level window).
#pragma once

#include "platform/base/window_types.h"

namespace platform {

void InstallDesktopEvents();

// The window that has the focus as the programs see it. A menu list or a menu bar
// selected from the keyboard takes Qt's focus for a while; the control that had it
// keeps it for the programs (no WM_KILLFOCUS), as a menu never moves the focus.
WindowHandle ProgramFocus();

} // namespace platform
