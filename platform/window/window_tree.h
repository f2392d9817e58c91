// Inside platform/ only: what the registry does for the making and destroying of windows.
#pragma once

#include "platform/window/window_record.h"

#include <vector>

namespace platform {

// Takes the window out of the tree and the registry; its record is kept (dead) until
// FreeDestroyedWindows, so a stale handle never names a newer window.
void ForgetWindow(Window* window);
void FreeDestroyedWindows();
std::vector<Window*> TopLevelWindows();

} // namespace platform
