// One running copy of a program per user and display. The first copy claims its place
// through a lock file and a local socket in a directory only its user can use; the lock is
// the kernel's, so a copy that crashed (even killed outright) leaves nothing that blocks
// the next start. Through the socket a later copy reaches the first copy's windows
// (instance_remote.h).
#pragma once

namespace platform {

// True when another copy of the program runs for this user and display; false when this copy
// is now the one, and answers later copies until it ends. A copy that cannot make its
// private directory runs as if it were alone.
bool PreviousInstance(const char* program);

} // namespace platform
