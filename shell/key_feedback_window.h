// Key feedback on the keypad window: the rules of key_feedback.h applied to its buttons
// through BM_SETSTATE, which shows a button pushed or lets it up without clicking it.
#pragma once

#include "platform/base/window_types.h"

#include <cstdint>

namespace shell {

struct KeypadShell;

// WM_KEYDOWN, WM_KEYUP, WM_CHAR and WM_KILLFOCUS of the keypad window. KeyDown answers
// whether the message goes on to the default handling.
bool KeyDownOnKeypad(KeypadShell& shell, std::uint16_t virtual_key);
void KeyUpOnKeypad(KeypadShell& shell, std::uint16_t virtual_key);
void CharacterOnKeypad(KeypadShell& shell, std::uint32_t character);
void FocusLossOnKeypad(KeypadShell& shell);

} // namespace shell
