/*
 * Turns what Qt's application object reports into sent messages. InstallDesktopEvents makes one
 * watcher, owned by qApp; focus changes then reach it by signal, and palette or font changes
 * through its event filter. The watcher remembers the window last given the focus, and
 * ProgramFocus falls back on that memory while a menu bar holds Qt's focus.
 */
#include "platform/window/desktop_events.h"

#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"
#include "platform/window/window_tree.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>

namespace platform {
namespace {

bool InPopup(const QWidget* widget) {
    for (const QWidget* at = widget; at; at = at->parentWidget())
        if (at->windowType() == Qt::Popup)
            return true;
    return false;
}

class DesktopWatcher : public QObject {
  public:
    using QObject::QObject;

    // The remembered window may have been destroyed since, so it is checked before it is handed
    // out.
    WindowHandle Focus() const { return IsWindow(focus_) ? focus_ : nullptr; }

    void FocusChanged(QWidget*, QWidget* now) {
        // A combo box's list holds the focus for its box, and a selected menu bar for the
        // control that had it: they keep it.
        if (now && (InPopup(now) || qobject_cast<QMenuBar*>(now)))
            return;
        WindowHandle to = FocusWindowOf(now);
        WindowHandle from = IsWindow(focus_) ? focus_ : nullptr;
        if (to == from)
            return;
        // Set before the messages go out, so a handler that moves the focus again starts from the
        // new window.
        focus_ = to;
        if (from)
            SendMessage(from, WM_KILLFOCUS, reinterpret_cast<WParam>(to), 0);
        // Checked again, as the WM_KILLFOCUS handler may have destroyed the window.
        if (IsWindow(to))
            SendMessage(to, WM_SETFOCUS, reinterpret_cast<WParam>(from), 0);
    }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == qApp && (event->type() == QEvent::ApplicationPaletteChange ||
                                 event->type() == QEvent::ApplicationFontChange))
            for (Window* window : TopLevelWindows())
                SendMessage(window, WM_WININICHANGE, 0, 0);
        // False lets the event go on to its receiver; the filter merely listens.
        return false;
    }

  private:
    WindowHandle focus_ = nullptr;
};

DesktopWatcher* watcher = nullptr;

} // namespace

void InstallDesktopEvents() {
    // A second watcher would report each focus change twice.
    if (watcher)
        return;
    watcher = new DesktopWatcher(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, watcher,
                     [](QWidget* old, QWidget* now) { watcher->FocusChanged(old, now); });
    qApp->installEventFilter(watcher);
}

WindowHandle ProgramFocus() {
    QWidget* widget = QApplication::focusWidget();
    if (watcher && qobject_cast<QMenuBar*>(widget))
        return watcher->Focus();
    return FocusWindowOf(widget);
}

} // namespace platform
