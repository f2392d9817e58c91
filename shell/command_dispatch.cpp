/*
 * Routes a command to the table row that covers its number, or to the core when there is none. The
 * same rows drive the menu: a row's optional checked and greyed functions decide the state of its
 * items. Steps of a playing program take this path too, so they can change the marks just as a
 * button press does.
 */
#include "shell/command_dispatch.h"

#include "core/keypad.h"
#include "platform/window/menu.h"
#include "shell/command_table.h"
#include "shell/keypad_shell.h"

namespace shell {

using namespace platform;

void DispatchCommand(KeypadShell& shell, core::CalcCommand command, std::uint16_t notification) {
    const ShellCommand* row = FindShellCommand(command);
    if (row == nullptr) {
        // Only the core receives the notification code; a row's run does not.
        core::ExecuteKeypadCommand(shell.calculator, command, notification);
        return;
    }
    row->run(shell, command);
    // This follows run because the marks are read from the state it leaves. All marked rows are
    // renewed, not just this one.
    if (row->checked != nullptr) {
        MarkMenuItems(shell);
    }
}

void ProgramStepHandler(void* context, core::CalcCommand command) {
    DispatchCommand(*static_cast<KeypadShell*>(context), command, 0);
}

void MarkMenuItems(KeypadShell& shell) {
    for (const ShellCommand& row : ShellCommands()) {
        if (row.checked == nullptr) {
            continue;
        }
        // The counter is wider than the 16-bit command number, so it can pass last even if that
        // were 65535. Items that are off are written too, which clears an old mark.
        for (unsigned item = row.first; item <= row.last; ++item) {
            bool on = row.checked(shell, static_cast<core::CalcCommand>(item));
            CheckMenuItem(shell.menu, static_cast<std::uint16_t>(item),
                          on ? MF_CHECKED : MF_UNCHECKED);
        }
    }
}

void GreyMenuItems(KeypadShell& shell) {
    for (const ShellCommand& row : ShellCommands()) {
        if (row.greyed == nullptr) {
            continue;
        }
        // Asked once per row: the whole range is greyed or enabled together, whereas checked is
        // asked for each item.
        unsigned state = row.greyed(shell) ? MF_GRAYED : MF_ENABLED;
        for (unsigned item = row.first; item <= row.last; ++item) {
            EnableMenuItem(shell.menu, static_cast<std::uint16_t>(item), state);
        }
    }
}

} // namespace shell
