// The windows of the copy of the program that runs already, found by class across
// processes and sent the requests that bring it to the front. Each request names the
// window by class (and caption) again, so a window that has gone is simply not found.
#pragma once

#include "platform/base/window_types.h"

namespace platform {

struct RemoteWindow;
using RemoteWindowHandle = RemoteWindow*; // null: no such window

// The first top-level window of the class (and caption, unless null) of the running copy;
// null when there is no running copy or no such window there. The handle stays valid
// until the next FindRemoteWindow.
RemoteWindowHandle FindRemoteWindow(const char* class_name, const char* caption);

// SetWindowPos, IsIconic and ShowWindow (placement.h, window.h) done by the running copy
// on its window, answering what they answer there; 0 when it cannot be reached.
int SetWindowPos(RemoteWindowHandle window, int insert_after, int x, int y, int cx, int cy,
                 unsigned flags);
int IsIconic(RemoteWindowHandle window);
int ShowWindow(RemoteWindowHandle window, int command);

} // namespace platform
