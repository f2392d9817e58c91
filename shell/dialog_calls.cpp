/*
 * Passes the parts of the shell that each dialog needs, such as the owner window and the stored
 * programs, to the code that runs it.
 */
#include "shell/dialog_calls.h"

#include "info/about_box.h"
#include "programs/program_dialog.h"
#include "shell/keypad_shell.h"

namespace shell {

void ProgramCommand(KeypadShell& shell) {
    programs::OpenProgramDialog(shell.window, shell.stored, shell.recorder,
                                shell.settings.extra_keys);
}

platform::WindowHandle ProgramKeyDialog() {
    return programs::ProgramDialogWindow();
}

void AboutCommand(KeypadShell& shell) {
    info::RunAboutBox(shell.window);
}

} // namespace shell
