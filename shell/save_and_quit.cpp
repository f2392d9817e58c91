#include "shell/save_and_quit.h"

#include "platform/message_queue.h"
#include "shell/help_commands.h"
#include "shell/keypad_fonts.h"
#include "shell/keypad_shell.h"
#include "shell/settings.h"
#include "shell/tape_commands.h"

namespace shell {

int SaveSettings(KeypadShell& shell) {
    shell.settings.memory1 = shell.calculator.memories.Memory1;
    shell.settings.memory2 = shell.calculator.memories.Memory2;
    int saved = SaveShellSettings(shell.settings, shell.stored, shell.settings_path);
    return SaveKeptTape(shell) && saved;
}

void SaveAndQuit(KeypadShell& shell) {
    SaveSettings(shell);
    ReleaseFont(shell.fonts.display);
    if (shell.help_used) {
        QuitHelp(shell);
    }
    if (shell.host.TapeIsDropped()) {
        shell.host.TapeCloseDropDown();
    }
    ReleaseFont(shell.fonts.button);
    platform::PostQuitMessage(0);
}

} // namespace shell
