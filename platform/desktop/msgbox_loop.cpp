#include "platform/desktop/detail/msgbox_loop.h"

#include "platform/window/message_queue.h"
#include "platform/window/qt_bridge.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
// Taken by the loop only to wake it once the dialog has finished; a message of no window
// is dropped by DispatchMessage wherever it is taken.
constexpr unsigned kWakeUp = 0;
// A box without an owner stands in front of the program's windows that stay on top, as
// it would stand in front of all the others: else it opens behind them, unread.
bool AWindowStaysOnTop() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowFlags flags =
            window->windowHandle() ? window->windowHandle()->flags() : window->windowFlags();
        if (window->isVisible() && flags.testFlag(Qt::WindowStaysOnTopHint))
            return true;
    }
    return false;
}

} // namespace

int RunModalDialog(QDialog& dialog, WindowHandle owner, bool task_modal) {
    QWidget* owner_widget = WidgetOf(owner);
    if (task_modal)
        dialog.setWindowModality(Qt::ApplicationModal);
    else if (owner_widget)
        dialog.setWindowModality(Qt::WindowModal);
    else
        dialog.setWindowModality(Qt::NonModal);
    if (!owner_widget && AWindowStaysOnTop())
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.winId(); // makes the dialog's window, to stand above the owner's
    if (owner_widget && owner_widget->window()->windowHandle())
        dialog.windowHandle()->setTransientParent(owner_widget->window()->windowHandle());

    int finished = 0;
    int result = -1;
    const QMetaObject::Connection wake =
        QObject::connect(&dialog, &QDialog::finished, &dialog, [&](int code) {
            finished = 1;
            result = code;
            PostMessage(nullptr, kWakeUp, 0, 0);
        });
    dialog.show();
    Message message;
    while (!finished) {
        if (!GetMessage(&message)) {
            QObject::disconnect(wake);
            dialog.reject();
            PostQuitMessage(static_cast<int>(message.wparam));
            return -1;
        }
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return result;
}

} // namespace platform
