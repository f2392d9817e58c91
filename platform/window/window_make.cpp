/*
 * Turns a class, a style and a client size into a top-level window. The record is made first, then
 * the Qt frame with flags derived from the style bits; AttachWidget ties the two together before
 * the menu is built and the frame is sized and placed. No message is sent and nothing is shown
 * here; that is left to the caller.
 */
#include "platform/window/detail/window_make.h"

#include "platform/window/frame_widget.h"
#include "platform/window/menu_build.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"

#include <QIcon>

namespace platform {
namespace {

Qt::WindowFlags TopLevelFlags(std::uint32_t style) {
    Qt::WindowFlags flags = (style & DS_MODALFRAME) ? Qt::Dialog : Qt::Window;
    // Turns off Qt's default decorations, so that only the hints added below apply.
    flags |= Qt::CustomizeWindowHint;
    // All bits of WS_CAPTION must be set; a style with only some of them gets a frameless window.
    if ((style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((style & WS_MINIMIZEBOX) && !(style & DS_MODALFRAME))
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

} // namespace

Window* MakeTopLevel(const ClassRecord* window_class, const char* caption, std::uint32_t style,
                     Window* owner, QPoint corner, QSize client_size, std::uint16_t menu) {
    Window* window = NewWindow(window_class, style | WS_POPUP, nullptr, owner, 0);
    auto* frame = new FrameWidget(owner ? owner->widget.data() : nullptr, TopLevelFlags(style));
    frame->setWindowTitle(QString::fromUtf8(caption ? caption : ""));
    if (IconHandle icon = window_class->window_class.icon)
        frame->setWindowIcon(QIcon(icon->pixmap));
    AttachWidget(window, frame, frame->Client());
    if (menu)
        window->menu = BuildMenu(window, menu);
    frame->SetClientSize(client_size);
    frame->move(corner);
    return window;
}

} // namespace platform
