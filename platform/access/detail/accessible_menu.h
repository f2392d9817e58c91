// Inside platform/ only: the accessibility interfaces of our menus.
#pragma once

class QAccessibleInterface;
class QMenu;
class QObject;

namespace platform {

// The interface of a menu item of ours (a QAction); null for any other action.
QAccessibleInterface* MenuItemAccessibleFor(QObject* object);
// Tells the parent's marked item again when the submenu closes under it, the parent open.
void TellMenuBackOnClose(QMenu* submenu, QMenu* parent);

} // namespace platform
