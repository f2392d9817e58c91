// Key tables: a typed character or a key-down with its exact modifiers becomes a command.
#include "platform/window/key_table.h"

#include "platform/base/key_input.h"
#include "platform/base/template_types.h"
#include "platform/window/detail/menu_keys.h"
#include "platform/window/menu.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/program_resources.h"
#include "platform/window/window.h"
#include "platform/window/window_record.h"

namespace platform {
namespace {

bool RowMatches(const KeyTableRow& row, const Message& message) {
    if (row.kind == KeyRowKind::Character)
        return message.message == WM_CHAR && message.wparam == row.key;
    std::uint32_t held = KeyFlags(message.lparam) & (KEY_SHIFT | KEY_CTRL | KEY_ALT);
    return message.message == WM_KEYDOWN && message.wparam == row.key && held == row.modifiers;
}

// Sends the command of the first row the message matches; 1 if one matched.
int RunRow(WindowHandle window, KeyTableHandle table, const Message& message) {
    if (!table || (message.message != WM_CHAR && message.message != WM_KEYDOWN))
        return 0;
    for (int i = 0; i < table->count; ++i) {
        const KeyTableRow& row = table->rows[i];
        if (!RowMatches(row, message))
            continue;
        // The menu item of the command is brought up to date first, and a greyed one
        // sends nothing.
        if (MenuHandle menu = GetMenu(window); menu && GetMenuState(menu, row.command) >= 0) {
            SendMessage(window, WM_INITMENU, reinterpret_cast<WParam>(menu), 0);
            if (GetMenuState(menu, row.command) & static_cast<int>(MF_GRAYED))
                return 1;
        }
        SendMessage(window, WM_COMMAND, row.command, MakeCommandLParam(0, 1));
        return 1;
    }
    return 0;
}

} // namespace

KeyTableHandle LoadAccelerators(std::uint16_t id) {
    return FindKeyTable(id);
}

void SetKeyTablesInForce(WindowHandle window, const KeyTableHandle* tables, int count) {
    if (IsWindow(window))
        window->key_tables.assign(tables, tables + count);
}

int TranslateAccelerator(WindowHandle window, KeyTableHandle table, const Message* message) {
    if (!message || !IsWindow(window) || message->window != window)
        return 0;
    return RunRow(window, table, *message);
}

bool TranslateMenuKey(WindowHandle window, const Message* message, bool taken) {
    if (!message || !IsWindow(window) || message->window != window)
        return false;
    return MenuKeyStep(window, *message, taken);
}

} // namespace platform
