// WM_COMMAND of the keypad window, by CalcCommand, through the shell's command table (the
// Program button and the function keys, the configuration, help and About commands, the
// tape's and the program sets' commands) and otherwise the core's keypad commands.
// Buttons, the menu, the key tables and playing programs all arrive here. The table also
// says how the menu's items are marked and greyed.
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

// The check marks of the menu's items from the settings: at start-up and after each
// command whose item is marked.
void MarkMenuItems(KeypadShell& shell);
// The items the shell greys, as a menu opens.
void GreyMenuItems(KeypadShell& shell);

} // namespace shell
