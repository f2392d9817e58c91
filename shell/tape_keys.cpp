/*
 * Recognises one key combination and answers it with a message to the display's list.
 */
#include "shell/tape_keys.h"

#include "core/commands.h"
#include "platform/base/key_input.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace shell {

using namespace platform;

bool DropTapeByKey(WindowHandle keypad, WParam key, LParam lparam) {
    // Alt must be the only one of the three modifiers held: Shift+Alt+Down answers false.
    if (key != VK_DOWN || (KeyFlags(lparam) & (KEY_SHIFT | KEY_CTRL | KEY_ALT)) != KEY_ALT) {
        return false;
    }
    SendDlgItemMessage(keypad, core::kCmdDisplayTape, CB_SHOWDROPDOWN, 1, 0);
    return true;
}

} // namespace shell
