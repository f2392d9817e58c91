#include "platform/window/window_vanished.h"

#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window_tree.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace platform {

namespace {

// The window whose widget's native window is id now; null for any other (a window of ours
// destroyed by ourselves is gone from the tree before its notice comes). Asked of the
// widget's QWindow, not of the widget: under a window manager Qt may make a new native
// window for a shown-again window whose flags changed (staying on top), and the widget's
// own id then still names the old one, whose notice must not close the window.
WindowHandle WindowOfNativeId(xcb_window_t id) {
    for (Window* window : TopLevelWindows()) {
        QWidget* widget = WidgetOf(window);
        QWindow* native = widget ? widget->windowHandle() : nullptr;
        if (native && native->handle() && native->winId() == static_cast<WId>(id))
            return window;
    }
    return nullptr;
}

class VanishedWindowFilter : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (WindowHandle window = WindowOfNativeId(destroyed->window))
            PostMessage(window, WM_CLOSE, 0, 0);
        return false;
    }
};

} // namespace

void WatchVanishedWindows() {
    static VanishedWindowFilter* filter = nullptr;
    if (filter || QGuiApplication::platformName() != "xcb")
        return;
    filter = new VanishedWindowFilter;
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

} // namespace platform
