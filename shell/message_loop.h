// The program's message loop: the Program-a-Key dialog's step, the key tables for the
// keypad window's own messages, then translation and dispatch of every message.
#pragma once

#include "platform/base/window_types.h"

namespace shell {

struct KeypadShell;

// One message through the loop's three steps.
void ProcessMessage(KeypadShell& shell, const platform::Message& message);

// Runs until the quit message; answers its exit code.
int RunMessageLoop(KeypadShell& shell);

} // namespace shell
