// The calls into the dialogs of the calculator window that live in their own folders: the
// Program-a-Key dialog (command 5) and the About box (command 57669).
#pragma once

#include "platform/base/window_types.h"

namespace shell {

struct KeypadShell;

// The "&Program" command: opens the Program-a-Key dialog.
void ProgramCommand(KeypadShell& shell);
// The open Program-a-Key dialog, or null: for the message loop's dialog step and the
// focus-loss release.
platform::WindowHandle ProgramKeyDialog();
// "&About Quorvane...": the About box, modal, owned by the keypad window.
void AboutCommand(KeypadShell& shell);

} // namespace shell
