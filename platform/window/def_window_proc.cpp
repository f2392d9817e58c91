// The default handling of messages, for every window and control.
#include "platform/base/key_input.h"
#include "platform/draw/font_qt.h"
#include "platform/window/detail/key_convert.h"
#include "platform/window/detail/menu_keys.h"
#include "platform/window/frame_widget.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window.h"
#include "platform/window/window_record.h"

#include <QComboBox>

namespace platform {
namespace {

// Records the font even for a window without a widget, so that WM_GETFONT still answers it.
void SetWidgetFont(Window* window, FontHandle font, bool redraw) {
    window->font = font;
    QWidget* widget = window->widget;
    if (!widget)
        return;
    widget->setFont(FontQFont(font));
    // A combo box keeps its width but takes the height its size hint gives for the new font.
    if (auto* combo = dynamic_cast<QComboBox*>(widget))
        combo->resize(combo->width(), combo->sizeHint().height());
    if (redraw)
        widget->update();
}

} // namespace

LResult DefWindowProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (!IsWindow(window))
        return 0;
    QWidget* widget = window->widget;
    bool top_level = IsTopLevel(window);
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    // This and the two text queries below serve top-level windows through the widget's title; a
    // control whose message gets this far is answered 0.
    case WM_SETTEXT:
        if (top_level && widget)
            widget->setWindowTitle(TextOf(lparam));
        return top_level ? 1 : 0;
    case WM_GETTEXT:
        return top_level && widget
                   ? static_cast<LResult>(
                         CopyText(widget->windowTitle(), reinterpret_cast<char*>(lparam), wparam))
                   : 0;
    case WM_GETTEXTLENGTH:
        return top_level && widget ? TextLength(widget->windowTitle()) : 0;
    case WM_SETFONT:
        SetWidgetFont(window, reinterpret_cast<FontHandle>(wparam), lparam != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LResult>(window->font);
    case WM_PAINT:
        if (window->client)
            window->client->update();
        return 0;
    case WM_KEYDOWN:
        // VK_F1 + 3 is F4. The mask wants Alt alone, so Ctrl+Alt+F4 does not close the window.
        // WM_CLOSE is sent rather than the window destroyed here, so its own procedure can refuse.
        if (top_level && wparam == VK_F1 + 3 &&
            (KeyFlags(lparam) & (KEY_ALT | KEY_CTRL | KEY_SHIFT)) == KEY_ALT) {
            SendMessage(window, WM_CLOSE, 0, 0); // Alt+F4
            return 0;
        }
        [[fallthrough]];
    case WM_KEYUP:
    case WM_CHAR:
        // A key that a control's procedure left alone goes back to its Qt widget, which does the
        // real editing or moving; a top-level window's unhandled key ends here.
        if (!top_level)
            DeliverKey(widget, message, wparam, lparam);
        return 0;
    case WM_SYSCOMMAND:
        // The request may reach a control, so the menu is looked for on its top-level window.
        if (wparam == SC_KEYMENU)
            OpenMenuByKey(TopLevelOf(window), static_cast<std::uint32_t>(lparam));
        return 0;
    // Agrees to the end of the session unless the window's own procedure answered first.
    case WM_QUERYENDSESSION:
        return 1;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LResult>(window->window_class->window_class.icon);
    }
    return 0;
}

} // namespace platform
