// The default beep that answers a refused key: the desktop's bell. Every beep is counted,
// so that tests and the headless driver can tell that a key was refused.
#pragma once

namespace platform {

// Sounds the desktop's bell; the type is that of the caller (0: the default beep).
void MessageBeep(unsigned type);

// The number of beeps sounded since the program started.
unsigned long BeepCount();

// Between these (they nest), the beeps are a burst: every one is counted, but the bell
// sounds for the first only. A program that beeps millions of times in one key press
// would otherwise keep the desktop busy ringing for many seconds.
void BeginBeepBurst();
void EndBeepBurst();

// The number of times the desktop's bell was rung since the program started.
unsigned long BellsRung();

} // namespace platform
