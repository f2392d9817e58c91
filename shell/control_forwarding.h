// Forwarding of the keypad controls' key events to the keypad window, so that the key
// tables and the key feedback work whichever control has the focus.
#pragma once

#include "platform/base/window_types.h"

namespace shell {

struct KeypadShell;

// The procedure of every forwarded control: key-downs and key-ups go to the keypad window
// (posted) and never to the control; a focus loss goes to both; everything else to the
// control's own previous procedure.
platform::LResult ControlForwardProc(platform::WindowHandle control, unsigned message,
                                     platform::WParam wparam, platform::LParam lparam);

// Installs ControlForwardProc on every direct child of the keypad window, first to last,
// recording each child and its previous procedure in ForwardedControls. Children beyond
// the table's 44 entries are left as they are. Returns the number forwarded.
int InstallForwarding(KeypadShell& shell);

} // namespace shell
