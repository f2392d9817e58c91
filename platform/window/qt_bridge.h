// Inside platform/ only: the Qt widgets behind the windows, for the services built on
// the window layer (message boxes, drawing, fonts, help, the previous instance).
#pragma once

#include "platform/base/window_types.h"
#include "platform/draw/icon.h"

class QWidget;

namespace platform {

// The widget that shows the window: a top-level window's frame (title, menu bar and
// client area), a control's own widget. Null for no window and for the desktop.
QWidget* WidgetOf(WindowHandle window);
// Where a window's contents are drawn and its controls placed: a top-level window's
// client area below the menu bar; a control's own widget.
QWidget* ClientWidgetOf(WindowHandle window);
// The window that a widget shows, or that the nearest of its ancestors in the same
// window shows (popups, such as a combo box's list, count as their box's); null when it
// belongs to no window of ours: also a desktop dialog that one of ours owns.
WindowHandle WindowOf(const QWidget* widget);
// The window that has the focus when the widget has it: as WindowOf, except that a combo
// box with an edit field gives its edit field.
WindowHandle FocusWindowOf(const QWidget* widget);

} // namespace platform
