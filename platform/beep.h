// The default beep that answers a refused key: the desktop's bell. Every beep is counted,
// so that tests and the headless driver can tell that a key was refused.
#pragma once

namespace platform {

// Sounds the desktop's bell; the type is that of the caller (0: the default beep).
void MessageBeep(unsigned type);

// The number of beeps sounded since the program started.
unsigned long BeepCount();

} // namespace platform
