// The About box is not built yet: until it is, "&About Quorvane..." does nothing.
#include "shell/dialog_calls.h"

#include "programs/program_dialog.h"
#include "shell/keypad_shell.h"

namespace shell {

void ProgramCommand(KeypadShell& shell) {
    programs::OpenProgramDialog(shell.window, shell.stored, shell.recorder,
                                shell.settings.extra_keys ? 1 : 0);
}

platform::WindowHandle ProgramKeyDialog() {
    return programs::ProgramDialogWindow();
}

void AboutCommand(KeypadShell&) {}

} // namespace shell
