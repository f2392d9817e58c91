// Inside platform/ only: the menu bar from the keyboard. Keys that no key table and no
// dialog keyboard took ask for the menu: Alt with a letter opens the menu whose "&"
// letter it is, Alt pressed and let go alone or F10 selects the bar. The request comes
// to the window as WM_SYSCOMMAND SC_KEYMENU (lparam the character, 0 for the bar), which
// the default handling carries out; inside the menus Qt's own keys move.
#pragma once

#include "platform/base/window_types.h"

#include <cstdint>

namespace platform {

// Watches the key messages of the top-level window (or of its controls); taken is true
// when a key table ran a command for this message. Queues the menu request, to be taken
// next, when a key asks for the menu, and answers true then. A window without a menu bar
// has no menu keys.
bool MenuKeyStep(WindowHandle top_level, const Message& message, bool taken);

// The default handling of SC_KEYMENU: character 0 selects the bar with its first menu
// marked; otherwise the menu of that "&" letter drops down with its first item marked.
// Beeps for a letter no menu has. Nothing for a window without a menu.
void OpenMenuByKey(WindowHandle top_level, std::uint32_t character);

} // namespace platform
