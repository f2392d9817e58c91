// Inside platform/ only: what the windows and controls tell the accessibility layer. The
// layer sits above them (platform/access) and enters its answers once, with the
// application; before that, and without it, nothing is told.
#pragma once

#include "platform/window/window_record.h"

#include <vector>

class QMenu;
class QWidget;

namespace platform {

struct AccessibilityHooks {
    void (*attach)(const DialogTemplate& source, const std::vector<Window*>& made) = nullptr;
    void (*name_changed)(QWidget* widget) = nullptr;
    void (*value_changed)(QWidget* combo) = nullptr;
    void (*submenu_made)(QMenu* submenu, QMenu* parent) = nullptr;
};

void EnterAccessibility(const AccessibilityHooks& hooks);

// Gives the controls made from the template their words (made[i] from control i).
void AttachAccessibility(const DialogTemplate& source, const std::vector<Window*>& made);

// A caption or text the program set: its name changed.
void TellNameChanged(QWidget* widget);
// The program changed the entries or the selection of a drop-down list: once the
// change is complete, a new current value is told (and spoken) once.
void TellValueChanged(QWidget* combo);

// A submenu was made in the parent: when it closes with the parent still open (Left,
// Esc), the reader is told the parent's marked item again, which no change of the
// parent's marks would tell.
void TellSubmenuMade(QMenu* submenu, QMenu* parent);

} // namespace platform
