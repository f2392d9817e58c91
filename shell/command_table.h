// The shell's commands, one row a command: its number (or a run of numbers), the function
// that carries it out and how its menu item is marked and greyed. A command with no row
// is the core's (the keypad's own, Copy and Paste) or has no handler (2, 40004, 57635).
#pragma once

#include "core/commands.h"

#include <span>

namespace shell {

struct KeypadShell;

struct ShellCommand {
    core::CalcCommand first; // the command, or the first of a run of them
    core::CalcCommand last;  // the last of the run; first for a single command
    void (*run)(KeypadShell& shell, core::CalcCommand command);
    // The menu item's check mark, or null for an item never marked.
    bool (*checked)(const KeypadShell& shell, core::CalcCommand command);
    // Whether the item is greyed when a menu opens, or null for one the shell never greys.
    bool (*greyed)(const KeypadShell& shell);
};

std::span<const ShellCommand> ShellCommands();

// The row that carries out command, or null.
const ShellCommand* FindShellCommand(core::CalcCommand command);

} // namespace shell
