// The connection to the X display lost while the program runs: the server went away (a
// crashed or restarted session) or cut the program off (xkill). Qt's X11 backend then ends
// the program itself with exit code 1, right after its warning "The X11 connection broke":
// that warning is the last moment at which the program's windows and state are whole. The
// handler given here runs then, once, in the main thread, and the program ends with the
// exit code it answers. Nothing happens on other window systems.
#pragma once

namespace platform {

using DisplayLostHandler = int (*)(void* context);

// The handler from now on; nullptr stops the watch (before the application is destroyed).
void OnDisplayLost(DisplayLostHandler handler, void* context);

} // namespace platform
