/*
 * Joins the feedback rules to the real buttons. Each handler starts an empty list of looks, lets
 * the matching rule update shell.held_keys and fill the list, and then sends the changes to the
 * buttons.
 */
#include "shell/key_feedback_window.h"

#include "platform/base/key_input.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "shell/dialog_calls.h"
#include "shell/key_feedback.h"
#include "shell/keypad_shell.h"

namespace shell {

using namespace platform;

// The feedback rules hold their own copy of the keys they watch.
static_assert(kKeyShift == VK_SHIFT && kKeyControl == VK_CONTROL);
static_assert(kKeyF1 == VK_F1 && kKeyF11 == VK_F11);

// The control number in a look is also the button's dialog item id, so no window handles need to
// be stored.
static void ShowLooks(const KeypadShell& shell, const ButtonLooks& looks) {
    for (int i = 0; i < looks.count; ++i) {
        SendDlgItemMessage(shell.window, looks.items[i].control, BM_SETSTATE,
                           looks.items[i].pushed ? 1 : 0, 0);
    }
}

bool KeyDownOnKeypad(KeypadShell& shell, std::uint16_t virtual_key) {
    ButtonLooks looks;
    // The looks are shown whatever the answer, because a function key that stops here may still
    // have pushed its button.
    bool goes_on = KeyDownFeedback(shell.held_keys, virtual_key, looks);
    ShowLooks(shell, looks);
    return goes_on;
}

void KeyUpOnKeypad(KeypadShell& shell, std::uint16_t virtual_key) {
    ButtonLooks looks;
    KeyUpFeedback(shell.held_keys, virtual_key, looks);
    ShowLooks(shell, looks);
}

void CharacterOnKeypad(KeypadShell& shell, std::uint32_t character) {
    // Tested before the cast below, which would keep only the low eight bits: character 304 would
    // turn into 48 and push the "0" button.
    if (character > 255) {
        return; // beyond the 8-bit codes: never a feedback character
    }
    ButtonLooks looks;
    CharFeedback(shell.held_keys, static_cast<std::uint8_t>(character), looks);
    ShowLooks(shell, looks);
}

void FocusLossOnKeypad(KeypadShell& shell) {
    ButtonLooks looks;
    FocusLossFeedback(shell.held_keys, ProgramKeyDialog() != nullptr, looks);
    ShowLooks(shell, looks);
}

} // namespace shell
