// Menus from menu resources, shown as the window's menu bar. Items are addressed by
// command number; choosing one posts WM_COMMAND (wparam the command, lparam 0). The
// window gets WM_INITMENU each time a menu of its bar drops down. "&" marks the mnemonic
// letter, drawn underlined; the text after "\t" is shown at the right and is no key.
#pragma once

#include "platform/base/window_types.h"

#include <cstdint>

namespace platform {

// The old platform's numbers.
enum : unsigned { MF_ENABLED = 0, MF_GRAYED = 0x0001, MF_UNCHECKED = 0, MF_CHECKED = 0x0008 };

MenuHandle GetMenu(WindowHandle window);
// Each answers the item's previous state (MF_CHECKED or MF_GRAYED), -1 for no such item.
int CheckMenuItem(MenuHandle menu, std::uint16_t command, unsigned check);
int EnableMenuItem(MenuHandle menu, std::uint16_t command, unsigned enable);
// MF_CHECKED | MF_GRAYED as they stand now, -1 for no such item.
int GetMenuState(MenuHandle menu, std::uint16_t command);

} // namespace platform
