/*
 * Runs a handler and ends the program once Qt's X connection has broken. It sits in Qt's message
 * handler, using each message as an occasion to check the connection, and passes messages on to
 * the handler installed before it.
 */
#include "platform/display_lost.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

struct DisplayWatch {
    DisplayLostHandler handler = nullptr;
    void* context = nullptr;
    xcb_connection_t* connection = nullptr; // Qt's own, asked only whether it broke
    QtMessageHandler previous = nullptr;
    bool ran = false;
};
DisplayWatch watch;

bool OnMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Every message of Qt's passes here. Not the warning's words but the connection itself
// tells that the display is gone.
void WatchMessage(QtMsgType type, const QMessageLogContext& where, const QString& text) {
    if (watch.previous) {
        watch.previous(type, where, text);
    }
    // Runs on the main thread only. The flag is set before the handler is called, so messages that
    // the handler itself causes do not start it again.
    if (watch.ran || !watch.handler || !watch.connection || !OnMainThread() ||
        xcb_connection_has_error(watch.connection) == 0) {
        return;
    }
    watch.ran = true;
    const int exit_code = watch.handler(watch.context);
    std::fflush(nullptr);
    std::exit(exit_code);
}

xcb_connection_t* QtConnection() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 =
        application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Null when Qt does not run on X11; nothing is then installed.
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void OnDisplayLost(DisplayLostHandler handler, void* context) {
    watch.handler = handler;
    watch.context = context;
    // Installs only once: a later call just replaces handler and context. Installing again would
    // make WatchMessage its own predecessor, and it would call itself without end.
    if (handler && !watch.connection) {
        watch.connection = QtConnection();
        if (watch.connection) {
            watch.previous = qInstallMessageHandler(WatchMessage);
        }
    } else if (!handler && watch.connection) {
        qInstallMessageHandler(watch.previous);
        watch.previous = nullptr;
        watch.connection = nullptr;
    }
}

} // namespace platform
