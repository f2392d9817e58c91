// Inside platform/ only: the minimised state. A minimised window is an icon window of
// kIconWindowSize square (window_types.h) on the desktop showing the class icon; it is
// dragged with the mouse (the drag image is the icon WM_QUERYDRAGICON answers) and a
// double-click restores the window.
#pragma once

#include "platform/window/window_record.h"

namespace platform {

// Each asks the placement hooks first: minimising proposes an icon window's rectangle at the
// desktop's icon spot, restoring the normal window's rectangle from before.
void Minimise(Window* window);
void Restore(Window* window);

} // namespace platform
