// One calculator per user and display: a second copy tells the user, brings the running
// copy's window to the front and ends.
#pragma once

namespace shell {

// True when another copy is running: its message shown and its window switched to (topmost,
// restored if it is an icon), and this copy is to end with exit code 0. False otherwise, and
// this copy is the running one from now on.
bool SwitchToRunningCopy();

} // namespace shell
