// Making and destroying windows, showing, enabling, invalidating and the focus.
#include "platform/draw/font.h"
#include "platform/window/control_classes.h"
#include "platform/window/desktop_events.h"
#include "platform/window/detail/window_make.h"
#include "platform/window/frame_widget.h"
#include "platform/window/icon_state.h"
#include "platform/window/menu_build.h"
#include "platform/window/message_queue.h"
#include "platform/window/message_queue_internal.h"
#include "platform/window/messages.h"
#include "platform/window/placement_apply.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"
#include "platform/window/window_tree.h"

#include <QApplication>

namespace platform {

// For a control the rectangle is passed on as given. For a top-level window width and height
// measure the whole window, while MakeTopLevel wants the client area alone.
WindowHandle CreateWindow(const char* class_name, const char* caption, std::uint32_t style, int x,
                          int y, int width, int height, WindowHandle parent, std::uint16_t id) {
    const ClassRecord* window_class = FindClass(class_name);
    if (!window_class || (parent && !IsWindow(parent)))
        return nullptr;
    Window* window = nullptr;
    if (style & WS_CHILD) {
        if (!parent)
            return nullptr;
        // Controls of registered classes are not made here.
        if (!window_class->control)
            return nullptr;
        window = MakeControl(parent, window_class->control->kinds.front(), id, caption, style,
                             QRect(x, y, width, height), 0);
    } else {
        QMargins frame = FrameMargins(nullptr);
        int menu_height = window_class->window_class.menu ? MenuBarMetric() : 0;
        // A height of 100 with margins of 24 and 4 and a menu bar of 20 leaves a client height of
        // 52; a negative result is raised to 0.
        QSize client(width - frame.left() - frame.right(),
                     height - frame.top() - frame.bottom() - menu_height);
        window = MakeTopLevel(window_class, caption, style, parent, QPoint(x, y),
                              client.expandedTo(QSize(0, 0)), window_class->window_class.menu);
    }
    SendMessage(window, WM_CREATE, 0, 0);
    // The procedure may destroy the window while it handles WM_CREATE, so the handle is looked up
    // again before showing and before returning it.
    if (IsWindow(window) && (style & WS_VISIBLE) && !(style & WS_CHILD))
        ShowWindow(window, SW_SHOW);
    return IsWindow(window) ? window : nullptr;
}

// Owned windows go first, then WM_DESTROY is sent while the children still exist, so the procedure
// can still read its controls; the children follow and the record leaves the registry last.
int DestroyWindow(WindowHandle window) {
    if (!IsWindow(window) || window == GetDesktopWindow())
        return 0;
    if (window->destroying)
        return 1;
    // Set before any message goes out: a procedure that calls DestroyWindow again on this window
    // gets 1 at once instead of starting over. The children also read it through their parent.
    window->destroying = true;
    // TopLevelWindows hands out a copy, so the nested calls can take windows out of the registry's
    // list without upsetting this loop.
    for (Window* owned : TopLevelWindows())
        if (owned->owner == window)
            DestroyWindow(owned);
    SendMessage(window, WM_DESTROY, 0, 0);
    while (Window* child = window->first_child)
        DestroyWindow(child);
    // Qt deletes child widgets together with their parent, so only the top of the destroyed tree
    // deletes its own. Destroying a dialog with ten controls schedules one deletion for the frame.
    // A window inside a combo box leaves its widget to the box, even when destroyed alone.
    bool root = !window->parent || !window->parent->destroying;
    QWidget* widget = window->widget;
    QWidget* icon = window->icon_window;
    bool owned_by_combo = window->parent && window->parent->kind == ClassKind::ComboBox;
    DropQueuedMessages(window);
    ForgetWindow(window);
    if (icon) {
        icon->hide();
        icon->deleteLater();
    }
    if (widget && root && !owned_by_combo) {
        // The widget disappears at once but is deleted later from the event loop, because this
        // call may come from one of that widget's own event or signal handlers.
        widget->hide();
        widget->deleteLater();
    }
    FreeMenu(window->menu);
    window->menu = nullptr;
    // Only the font made for this window's template is freed; the one given by WM_SETFONT is left
    // alone.
    if (window->template_font)
        DeleteObject(window->template_font);
    window->template_font = nullptr;
    return 1;
}

// While icon_window is set it stands for the window, and showing or hiding acts on it instead of
// the frame. For a control every command except SW_HIDE simply shows it.
int ShowWindow(WindowHandle window, int command) {
    if (!IsWindow(window) || !window->widget)
        return 0;
    int was_visible = IsWindowVisible(window);
    QWidget* widget = window->widget;
    if (!IsTopLevel(window)) {
        widget->setVisible(command != SW_HIDE);
        return was_visible;
    }
    switch (command) {
    case SW_SHOWNOACTIVATE:
        (window->icon_window ? window->icon_window.data() : widget)->show();
        break;
    case SW_HIDE:
        (window->icon_window ? window->icon_window.data() : widget)->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        Minimise(window);
        // The window is looked up again after Minimise, as it is after Restore below, before its
        // record is used further.
        if (IsWindow(window) && window->icon_window)
            window->icon_window->show();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        if (window->icon_window)
            Restore(window);
        if (IsWindow(window)) {
            widget->show();
            widget->raise();
            widget->activateWindow();
        }
        break;
    default: { // shown where it stands, normal or minimised, and made the active window
        QWidget* shown = window->icon_window ? window->icon_window.data() : widget;
        shown->show();
        shown->raise();
        shown->activateWindow();
        break;
    }
    }
    return was_visible;
}

// Qt counts a widget as hidden while an ancestor is hidden, so a control in a hidden dialog
// answers 0 even if it was itself shown.
int IsWindowVisible(WindowHandle window) {
    if (!IsWindow(window) || !window->widget)
        return 0;
    if (window->icon_window)
        return window->icon_window->isVisible() ? 1 : 0;
    return window->widget->isVisible() ? 1 : 0;
}

int IsIconic(WindowHandle window) {
    return IsWindow(window) && window->icon_window ? 1 : 0;
}

int EnableWindow(WindowHandle window, int enable) {
    if (!IsWindow(window) || !window->widget)
        return 0;
    // Qt also reports a widget as disabled when an ancestor is, so the answer can be 1 for a
    // control that was never disabled itself.
    int was_disabled = window->widget->isEnabled() ? 0 : 1;
    window->widget->setEnabled(enable != 0);
    return was_disabled;
}

int IsWindowEnabled(WindowHandle window) {
    return IsWindow(window) && window->widget && window->widget->isEnabled() ? 1 : 0;
}

int InvalidateRect(WindowHandle window, const Rect* rect, int) {
    if (!IsWindow(window) || !window->client)
        return 0;
    // Right and bottom lie outside the rectangle: left 10, top 10, right 30, bottom 20 becomes 20
    // by 10 pixels.
    if (rect)
        window->client->update(
            QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    else
        window->client->update();
    // Windows with a separate client widget also repaint their direct children, each one whole,
    // even when only a rectangle was asked for.
    if (window->widget != window->client)
        for (Window* child = window->first_child; child; child = child->next_sibling)
            if (child->widget)
                child->widget->update();
    return 1;
}

int SetDlgItemText(WindowHandle dialog, int id, const char* text) {
    WindowHandle item = GetDlgItem(dialog, id);
    return item ? static_cast<int>(SendMessage(item, WM_SETTEXT, 0, reinterpret_cast<LParam>(text)))
                : 0;
}

LResult SendDlgItemMessage(WindowHandle dialog, int id, unsigned message, WParam wparam,
                           LParam lparam) {
    WindowHandle item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wparam, lparam) : 0;
}

WindowHandle SetFocus(WindowHandle window) {
    WindowHandle before = GetFocus();
    if (!IsWindow(window) || !window->widget)
        return before;
    // A minimised window takes the focus on its icon. The activation comes first because Qt gives
    // the keyboard only to a widget in the active window. An invalid handle moves nothing and just
    // answers the present focus.
    QWidget* target = window->icon_window ? window->icon_window.data() : window->widget.data();
    if (!target->window()->isActiveWindow())
        target->window()->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
    return before;
}

WindowHandle GetFocus() {
    return ProgramFocus();
}

} // namespace platform
