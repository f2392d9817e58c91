// Key tables: rows that turn typed characters and key-downs into commands
// (template_types.h gives the rows).
#pragma once

#include "platform/base/window_types.h"

#include <cstdint>

namespace platform {

// The key table resource (509, 510); null if none.
KeyTableHandle LoadAccelerators(std::uint16_t id);

// For a message addressed to the window itself: a WM_CHAR matching a character row, or
// a WM_KEYDOWN matching a key row, sends WM_COMMAND (the row's command,
// MakeCommandLParam(0, 1)) to the window at once. A command that is an item of the
// window's menu gets WM_INITMENU first and sends nothing while the item is greyed.
// Answers 1 when a row matched.
// Names the key tables the window's loop passes to TranslateAccelerator, in its order: the
// accessibility layer reports the keys of the window's controls and menu items from them.
void SetKeyTablesInForce(WindowHandle window, const KeyTableHandle* tables, int count);

int TranslateAccelerator(WindowHandle window, KeyTableHandle table, const Message* message);

// The menu bar's keys, for every message addressed to the window itself after its key
// tables; taken is what they answered. A key they did not take that asks for the menu
// (Alt with a letter, Alt pressed and let go alone, F10) queues WM_SYSCOMMAND SC_KEYMENU
// to be taken next. Answers true when it queued the request.
bool TranslateMenuKey(WindowHandle window, const Message* message, bool taken);

} // namespace platform
