// Inside platform/ only: what the desktop tells the application that becomes messages:
// focus moves (WM_KILLFOCUS, then WM_SETFOCUS, both sent) and changed desktop settings
// (WM_WININICHANGE to every top-level window).
#pragma once

namespace platform {

void InstallDesktopEvents();

} // namespace platform
