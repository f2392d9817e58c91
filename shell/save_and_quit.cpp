#include "shell/save_and_quit.h"

#include "platform/window/message_queue.h"
#include "shell/help_commands.h"
#include "shell/keypad_fonts.h"
#include "shell/keypad_shell.h"
#include "shell/settings.h"
#include "shell/tape_commands.h"

namespace shell {

bool SaveSettings(KeypadShell& shell, std::string* reason) {
    shell.settings.memory1 = shell.calculator.memories.Memory1;
    shell.settings.memory2 = shell.calculator.memories.Memory2;
    if (!SaveShellSettings(shell.settings, shell.stored, shell.settings_path, reason)) {
        SaveKeptTape(shell, nullptr);
        return false;
    }
    return SaveKeptTape(shell, reason);
}

static void SaveOnce(KeypadShell& shell, EndOfRun end) {
    if (shell.settings_saved || SettingsFileKept(shell)) {
        return;
    }
    shell.settings_saved = true;
    std::string reason;
    if (!SaveSettings(shell, &reason)) {
        shell.exit_code = 1;
        TellOfFailedSave(shell.settings_path, reason, end);
    }
}

int SaveForLostDisplay(void* shell) {
    auto& keypad = *static_cast<KeypadShell*>(shell);
    SaveOnce(keypad, EndOfRun::Session);
    return keypad.exit_code;
}

void SaveAndQuit(KeypadShell& shell, EndOfRun end) {
    SaveOnce(shell, end);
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
