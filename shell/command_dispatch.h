// WM_COMMAND of the keypad window, by CalcCommand: the keypad commands, the Program
// button and the function keys, the configuration, help and About commands, and the
// tape's and the program sets' commands. Buttons,
// the menu, the key tables and playing programs all arrive here.
#pragma once

#include "core/commands.h"

#include <cstdint>

namespace shell {

struct KeypadShell;

// notification: the control's notification code (0 for buttons and programs, 1 from a
// key table). Identifiers without a handler (2, 40004, 57635 among them) do nothing.
void DispatchCommand(KeypadShell& shell, core::CalcCommand command, std::uint16_t notification);

// The player's command handler: a program's step as a button press gives it, by a direct
// call that returns when the command is complete. context is the KeypadShell.
void ProgramStepHandler(void* context, core::CalcCommand command);

} // namespace shell
