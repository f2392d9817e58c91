// One calculator per user and display: a second copy tells the user, brings the running
// copy's window to the front and ends.
#pragma once

namespace shell {

// 1 when another copy is running: its message shown and its window switched to (topmost,
// restored if it is an icon), and this copy is to end with exit code 0. 0 otherwise, and
// this copy is the running one from now on.
int SwitchToRunningCopy();

} // namespace shell
