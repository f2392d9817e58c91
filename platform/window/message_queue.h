// Messages: sent ones are handled before the send returns; posted ones wait in the one
// message queue of the program until the loop takes them. Key events of the desktop
// arrive in the same queue as WM_KEYDOWN and WM_KEYUP.
#pragma once

#include "platform/base/window_types.h"

namespace platform {

// Calls the window's procedure at once; 0 for a window that does not exist.
LResult SendMessage(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
// Queues the message at the end; 1 on success, 0 for a window that does not exist (a
// null window is allowed: the message then belongs to the thread, as WM_QUIT).
int PostMessage(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
// Asks the loop to end with the exit code: after the queued messages, GetMessage takes
// WM_QUIT with wparam = exit_code.
void PostQuitMessage(int exit_code);

// Takes the next message, waiting (and serving the desktop) until there is one. Answers
// 0 when the message taken is WM_QUIT, 1 otherwise.
int GetMessage(Message* message);
// Like GetMessage without waiting: 1 and the message if one was there, 0 otherwise.
// remove 0 leaves the message in the queue.
int PeekMessage(Message* message, int remove);
// For a key-down that types a character, queues its WM_CHAR (WM_SYSCHAR with Alt) to
// the same window, to be taken next. 1 if a character was queued.
int TranslateMessage(const Message* message);
// Hands the message to its window's procedure and answers what it answers; messages of
// windows destroyed meanwhile are dropped (0).
LResult DispatchMessage(const Message* message);

} // namespace platform
