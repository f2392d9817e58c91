// The keypad window procedure: the one procedure of the window class "Quorvane", which
// hands each message of the keypad window to the part of the shell that handles it.
#pragma once

#include "platform/base/window_types.h"

namespace shell {

platform::LResult KeypadWindowProc(platform::WindowHandle window, unsigned message,
                                   platform::WParam wparam, platform::LParam lparam);

} // namespace shell
