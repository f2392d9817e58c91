/*
 * Opens the help viewer on a file and reports a failure in a message box. The two menu commands
 * share AskHelp and differ in file, request and error text.
 */
#include "shell/help_commands.h"

#include "platform/desktop/help.h"
#include "platform/desktop/msgbox.h"
#include "shell/keypad_shell.h"

namespace shell {

using namespace platform;

static void AskHelp(KeypadShell& shell, const char* file, unsigned command, const char* failure) {
    if (WinHelp(shell.window, file, command, 0)) {
        // Set only once a call succeeds and not cleared here, so it records that the viewer was
        // used at some time in the run.
        shell.help_used = true;
    } else {
        MessageBox(shell.window, failure, "Quorvane", MB_ICONSTOP | MB_OK);
    }
}

void HelpContentsCommand(KeypadShell& shell) {
    AskHelp(shell, kHelpFile, HELP_INDEX, "Quorvane Help not found");
}

void UsingHelpCommand(KeypadShell& shell) {
    AskHelp(shell, kUsingHelpFile, HELP_HELPONHELP, "Using help not found");
}

void QuitHelp(KeypadShell& shell) {
    WinHelp(shell.window, kHelpFile, HELP_QUIT, 0);
}

} // namespace shell
