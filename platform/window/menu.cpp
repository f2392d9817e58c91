// Menus: made from their resources, with check marks and greying kept in the actions.
#include "platform/window/menu.h"

#include "platform/window/accessibility.h"
#include "platform/window/frame_widget.h"
#include "platform/window/menu_build.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/program_resources.h"

#include <QMenu>

#include <vector>

namespace platform {
namespace {

// The connection lasts only as long as window->link. The command is posted, not sent, so the
// window procedure runs from the message loop and not inside Qt's menu handling.
void ConnectItem(Window* window, QAction* action, std::uint16_t command) {
    QObject::connect(action, &QAction::triggered, window->link, [window, action, command](bool) {
        // A check mark is the program's to set: choosing the item leaves it as it was.
        if (action->isCheckable())
            action->setChecked(true);
        PostMessage(window, WM_COMMAND, command, 0);
    });
}

} // namespace

Menu* BuildMenu(Window* window, std::uint16_t id) {
    const MenuTemplate* source = FindMenuTemplate(id);
    auto* frame = dynamic_cast<FrameWidget*>(window->widget.data());
    if (!source || !frame)
        return nullptr;
    auto* menu = new Menu;
    menu->bar = new QMenuBar;
    std::vector<QMenu*> open; // the popup of each level being filled
    for (int i = 0; i < source->count; ++i) {
        const MenuItemTemplate& item = source->items[i];
        // Cuts the stack back to the item's level, so its last popup is the parent and an empty
        // stack means the bar. After a popup at level 1 the stack holds two; a following item at
        // level 1 cuts it to one and lands beside that popup. A level may exceed the one before by
        // one only after a popup, or the new entries would be null.
        open.resize(item.level);
        QString text = QString::fromUtf8(item.text);
        QAction* action = nullptr;
        switch (item.kind) {
        case MenuItemKind::Popup: {
            QMenu* popup = open.empty() ? menu->bar->addMenu(text) : open.back()->addMenu(text);
            // Only the bar's own menus announce themselves. The message is sent, not posted, so
            // the program can set marks and greying before the menu shows.
            if (open.empty())
                QObject::connect(popup, &QMenu::aboutToShow, window->link, [window, menu] {
                    SendMessage(window, WM_INITMENU, reinterpret_cast<WParam>(menu), 0);
                });
            else
                TellSubmenuMade(popup, open.back());
            open.push_back(popup);
            continue;
        }
        case MenuItemKind::Separator:
            if (!open.empty())
                open.back()->addSeparator();
            continue;
        case MenuItemKind::Item:
            action = open.empty() ? menu->bar->addAction(text) : open.back()->addAction(text);
            break;
        }
        action->setShortcutContext(Qt::WidgetShortcut);
        // If a command appears twice, the map keeps the later action: both items post the command,
        // but marks and greying reach only the later one.
        menu->items[item.command] = action;
        ConnectItem(window, action, item.command);
    }
    frame->SetMenuBar(menu->bar);
    return menu;
}

// Frees the record and its map; the bar and its actions are not deleted here.
void FreeMenu(Menu* menu) {
    delete menu;
}

MenuHandle GetMenu(WindowHandle window) {
    return IsWindow(window) ? window->menu : nullptr;
}

int GetMenuState(MenuHandle menu, std::uint16_t command) {
    if (!menu)
        return -1;
    auto found = menu->items.find(command);
    if (found == menu->items.end())
        return -1;
    QAction* action = found->second;
    // A plain item gives 0 and a checked, greyed one 9, so callers must test for a negative answer
    // before testing bits.
    return static_cast<int>((action->isChecked() ? MF_CHECKED : 0u) |
                            (action->isEnabled() ? 0u : MF_GRAYED));
}

int CheckMenuItem(MenuHandle menu, std::uint16_t command, unsigned check) {
    int before = GetMenuState(menu, command);
    if (before < 0)
        return -1;
    // GetMenuState has found the command, so the subscript cannot add an empty entry.
    QAction* action = menu->items[command];
    bool on = (check & MF_CHECKED) != 0;
    // Only a marked item is checkable, so unmarked items show no empty box.
    if (on)
        action->setCheckable(true);
    action->setChecked(on);
    if (!on)
        action->setCheckable(false);
    return before & static_cast<int>(MF_CHECKED);
}

int EnableMenuItem(MenuHandle menu, std::uint16_t command, unsigned enable) {
    int before = GetMenuState(menu, command);
    if (before < 0)
        return -1;
    // MF_ENABLED is 0 and cannot be tested for: any value without the MF_GRAYED bit enables the
    // item.
    menu->items[command]->setEnabled((enable & MF_GRAYED) == 0);
    return before & static_cast<int>(MF_GRAYED);
}

} // namespace platform
