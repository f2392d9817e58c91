// The Configure menu's commands (and their keys): precision, always on top, the user's
// icon position and the extra function keys.
#pragma once

#include "core/commands.h"

namespace shell {

struct KeypadShell;

// 2 for "&Currency" (40002), 8 to 15 for 40008 to 40015, 0 for any other command.
int PrecisionOfCommand(core::CalcCommand command);

// "&Currency" and 8 to 15 figures.
void PrecisionCommand(KeypadShell& shell, core::CalcCommand command);
void AlwaysOnTopCommand(KeypadShell& shell);
void UserPositionsIconCommand(KeypadShell& shell);
void ExtraKeysCommand(KeypadShell& shell);

// Key table 509 (with F5 to F11) while the extra keys are shown, 510 otherwise.
void ChooseKeyTable(KeypadShell& shell);
// The whole window repainted, background erased.
void RepaintKeypad(KeypadShell& shell);

} // namespace shell
