// The end of the session: the desktop's session manager asking before it logs out or shuts
// down, and SIGTERM or SIGHUP, reach the window as WM_QUERYENDSESSION. Signals are only
// noted in their handler and handed over from the message loop, never acted on inside it.
// An answer of 0 refuses: the desktop is told to cancel, and the signal is let go.
#pragma once

#include "platform/base/window_types.h"

namespace platform {

// The window that is asked from now on (a later call replaces it); true on success.
bool WatchSessionEnd(WindowHandle window);

} // namespace platform
