// Inside platform/ only: what the window layer does to the queue.
#pragma once

#include "platform/base/window_types.h"

namespace platform {

// Drops every queued message of the window (it is being destroyed).
void DropQueuedMessages(WindowHandle window);
// Empties the queue and forgets a posted quit (the end of the program, tests).
void ResetMessageQueue();
// Queues the message at the front, to be taken next (what a key asks for comes before
// the keys typed after it).
void PostMessageNext(WindowHandle window, unsigned message, WParam wparam, LParam lparam);

} // namespace platform
