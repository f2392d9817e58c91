// Inside platform/ only: the accessibility interfaces of our menus.
#pragma once

class QAccessibleInterface;
class QObject;

namespace platform {

// The interface of a menu item of ours (a QAction); null for any other action.
QAccessibleInterface* MenuItemAccessibleFor(QObject* object);

} // namespace platform
