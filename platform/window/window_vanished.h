// Inside platform/ only: a top-level window whose X window another program destroyed
// (as `xdotool windowclose` does) is asked to close, WM_CLOSE posted, as if its close
// command had been given: without it the program would run on with no window at all.
#pragma once

namespace platform {

// Watches the X server's destroy notices; does nothing on other window systems.
void WatchVanishedWindows();

} // namespace platform
