// The tape from the keyboard: Alt+Down, the desktop's own key for a drop-down list, drops
// the display's list (no key table uses it). While it is down the list takes Up, Down,
// Enter and Esc itself, so they run no key-table command.
#pragma once

#include "platform/base/window_types.h"

namespace shell {

// A key-down of the keypad window: drops the tape and answers true for Alt+Down.
bool DropTapeByKey(platform::WindowHandle keypad, platform::WParam key, platform::LParam lparam);

} // namespace shell
