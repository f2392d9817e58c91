#include "shell/calculator_program.h"

#include "info/banner.h"
#include "platform/draw/font.h"
#include "platform/window/window.h"
#include "shell/keypad_shell.h"
#include "shell/keypad_startup.h"
#include "shell/message_loop.h"
#include "shell/settings.h"
#include "shell/single_instance.h"

namespace shell {

int RunCalculator(int show_command) {
    // First of all, so that a second copy shows the banner too.
    info::RunBanner();
    // The banner's face is drawn nowhere in the keypad.
    platform::CloseUnusedFaces();
    if (SwitchToRunningCopy()) {
        return 0;
    }
    KeypadShell& shell = TheShell();
    if (!StartKeypad(shell, show_command, SettingsFilePath())) {
        return 1; // no keypad window: no loop that anything could ever end
    }
    int exit_code = RunMessageLoop(shell);
    if (platform::IsWindow(shell.window)) {
        platform::DestroyWindow(shell.window); // runs the save-and-quit sequence
    }
    return shell.exit_code != 0 ? shell.exit_code : exit_code;
}

} // namespace shell
