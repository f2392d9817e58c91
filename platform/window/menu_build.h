// Inside platform/ only: a window's menu bar made from a menu resource.
#pragma once

#include "platform/window/window_record.h"

#include <QAction>
#include <QMenuBar>

#include <unordered_map>

namespace platform {

// The items' check marks and greying live in their actions; the map only finds them.
struct Menu {
    QMenuBar* bar = nullptr;
    std::unordered_map<std::uint16_t, QAction*> items;
};

// Makes the menu bar of the resource into the window's frame; null if there is none.
// Choosing an item posts WM_COMMAND; opening a menu of the bar sends WM_INITMENU.
Menu* BuildMenu(Window* window, std::uint16_t id);
void FreeMenu(Menu* menu);

} // namespace platform
