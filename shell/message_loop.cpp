#include "shell/message_loop.h"

#include "platform/window/dialog.h"
#include "platform/window/key_table.h"
#include "platform/window/message_queue.h"
#include "shell/dialog_calls.h"
#include "shell/keypad_shell.h"
#include "shell/percent_key.h"

namespace shell {

using namespace platform;

void ProcessMessage(KeypadShell& shell, const Message& message) {
    WindowHandle dialog = ProgramKeyDialog();
    if (dialog && IsDialogMessage(dialog, &message)) {
        return;
    }
    WindowHandle strip = shell.strip_window.window;
    if (strip && IsDialogMessage(strip, &message)) {
        return;
    }
    if (message.window == shell.window) {
        // Not consulted: a key that ran a command still needs its key-down and character
        // dispatched for the key feedback.
        int taken = TranslateAccelerator(shell.window, shell.key_table, &message);
        taken |= TranslateAccelerator(shell.window, PercentKeyTable(), &message);
        // The keys the tables left may be the menu bar's.
        TranslateMenuKey(shell.window, &message, taken != 0);
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
}

int RunMessageLoop(KeypadShell& shell) {
    Message message;
    while (GetMessage(&message)) {
        ProcessMessage(shell, message);
    }
    return static_cast<int>(message.wparam);
}

} // namespace shell
