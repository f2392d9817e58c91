// Inside platform/ only: the class table of the platform's controls. A control class is
// one file of platform/controls: its window procedure, its Qt widget and its interface for
// the accessibility layer, entered here once with the application as a row of the table.
// The windows find the classes by name (FindClass), make controls by kind (MakeControl)
// and ask the rows for the accessibility interfaces, without knowing any of them.
#pragma once

#include "platform/window/window_record.h"

#include <QRect>
#include <QString>

#include <span>

class QAccessibleInterface;
class QObject;

namespace platform {

// What a template or CreateWindow asks of a new control.
struct ControlRequest {
    ControlKind kind = ControlKind::Label;
    std::uint32_t style = 0;
    QString text;
    std::uint16_t icon = 0; // icon controls: the icon resource
};

struct ControlClass {
    // The window class (its name, procedure and kind); its control field names this row.
    // Rows of one class name (a group box is a "Button") each have their own procedure.
    ClassRecord record;
    // The control kinds the row makes; the first is the one CreateWindow makes.
    std::span<const ControlKind> kinds;
    // The widget of a new control in the parent widget, its notifications connected.
    QWidget* (*make)(Window* window, QWidget* parent, const ControlRequest& request) = nullptr;
    // Once the widget is the window's: fits the place asked for (an icon takes its own
    // size) and makes what belongs to the control (a combo box's edit field). May be null.
    void (*fit)(Window* window, QRect& place) = nullptr;
    // The control's interface for the accessibility layer when the object is one of the
    // row's widgets, else null; null for Qt's own interface.
    QAccessibleInterface* (*accessible)(QObject* object) = nullptr;
    // What the row installs in the accessibility layer, once, with it. May be null.
    void (*install_accessibility)() = nullptr;
};

// Enters the table; the windows keep the span.
void EnterControlClasses(std::span<const ControlClass* const> classes);
std::span<const ControlClass* const> ControlClasses();
// The row that makes the kind; null before the table is entered.
const ControlClass* ControlClassOf(ControlKind kind);

// Sends the notification as WM_COMMAND (control id, its handle number and the code) to
// the parent of the control.
void NotifyParent(WindowHandle control, std::uint16_t code);

} // namespace platform
