// Inside platform/ only: every window and control of ours as the accessibility layer
// (AT-SPI on Linux) shows it. Roles follow the kinds of window and control; names come
// from the words a template gives beside its controls (ControlAccess), else from the
// captions; keys from the key tables in force for the window.
#pragma once

#include "platform/window_record.h"

#include <vector>

class QMenu;
class QWidget;

namespace platform {

// Installs the interfaces of our widgets and the filter of Qt's own combo box events;
// once, with the application.
void InstallAccessibility();

// Gives the controls made from the template their words (made[i] from control i).
void AttachAccessibility(const DialogTemplate& source, const std::vector<Window*>& made);

// A caption or text the program set: its name changed.
void TellNameChanged(QWidget* widget);
// The program changed the entries or the selection of a drop-down list: once the
// change is complete, a new current value is told (and spoken) once.
void TellValueChanged(QWidget* combo);

// A submenu closed with its parent still open (Left, Esc): the reader is told the
// parent's marked item again, which no change of the parent's marks would tell.
void TellMenuBackOnClose(QMenu* submenu, QMenu* parent);

} // namespace platform
