// One run of the calculator: the banner, the single-instance rule, the keypad window's
// set-up, the message loop, and the end of the run.
#pragma once

namespace shell {

// Answers the exit code carried by the quit message (0).
int RunCalculator(int show_command);

} // namespace shell
