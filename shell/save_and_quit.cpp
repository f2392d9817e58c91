/*
 * Copies the run's live values into the settings, saves them, and winds the run down. SaveAndQuit
 * and SaveForLostDisplay both go through SaveOnce, whose flag in the shell lets one save through
 * however many endings arrive. A failed save sets the exit code and is told, but the shutdown goes
 * on.
 */
#include "shell/save_and_quit.h"

#include "platform/window/message_queue.h"
#include "shell/help_commands.h"
#include "shell/keypad_fonts.h"
#include "shell/keypad_shell.h"
#include "shell/settings.h"
#include "shell/strip_window.h"
#include "shell/tape_commands.h"
#include "shell/tape_text.h"

namespace shell {

std::vector<FailedSave> SaveSettings(KeypadShell& shell) {
    shell.settings.memory1 = shell.calculator.memories.Memory1;
    shell.settings.memory2 = shell.calculator.memories.Memory2;
    NoteStripWindow(shell);
    std::vector<FailedSave> failed;
    FailedSave settings{SavedFile::Settings, shell.settings_path, {}};
    if (!SaveShellSettings(shell.settings, shell.stored, shell.settings_path, &settings.reason)) {
        failed.push_back(settings);
    }
    FailedSave tape{SavedFile::KeptTape, KeptTapePath(shell.settings_path), {}};
    if (!SaveKeptTape(shell, &tape.reason)) {
        failed.push_back(tape);
    }
    return failed;
}

static void SaveOnce(KeypadShell& shell, EndOfRun end) {
    // A settings file that is kept holds back the tape's file too, since SaveSettings is what
    // writes both.
    if (shell.settings_saved || SettingsFileKept(shell)) {
        return;
    }
    // Set before the save is tried, so a save that failed is not tried again by a later ending.
    shell.settings_saved = true;
    for (const FailedSave& failure : SaveSettings(shell)) {
        shell.exit_code = 1;
        TellOfFailedSave(failure.file, failure.path, failure.reason, end);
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
