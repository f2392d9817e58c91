#include "platform/window/display_lost.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

struct DisplayWatch {
    DisplayLostHandler handler = nullptr;
    void* context = nullptr;
    xcb_connection_t* connection = nullptr; // Qt's own, asked only whether it broke
    QtMessageHandler previous = nullptr;
    QLoggingCategory::CategoryFilter previous_filter = nullptr;
    bool warnings_shown = true; // the user's logging rules show Qt's plain warnings
    bool ran = false;
};
DisplayWatch watch;

bool IsPlainWarning(QtMsgType type, const char* category) {
    return type == QtWarningMsg && category && std::strcmp(category, "default") == 0;
}

// Logging rules that silence Qt's warnings (QT_LOGGING_RULES="*=false") would silence the
// one about the connection too: plain warnings reach the watch whatever the rules say,
// and are shown only when the rules want them.
void LetPlainWarningsThrough(QLoggingCategory* category) {
    if (watch.previous_filter) {
        watch.previous_filter(category);
    }
    if (std::strcmp(category->categoryName(), "default") == 0) {
        watch.warnings_shown = category->isWarningEnabled();
        category->setEnabled(QtWarningMsg, true);
    }
}

bool OnMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Every message of Qt's passes here. Not the warning's words but the connection itself
// tells that the display is gone.
void WatchMessage(QtMsgType type, const QMessageLogContext& where, const QString& text) {
    if (watch.previous && (watch.warnings_shown || !IsPlainWarning(type, where.category))) {
        watch.previous(type, where, text);
    }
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
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void OnDisplayLost(DisplayLostHandler handler, void* context) {
    watch.handler = handler;
    watch.context = context;
    if (handler && !watch.connection) {
        watch.connection = QtConnection();
        if (watch.connection) {
            watch.previous = qInstallMessageHandler(WatchMessage);
            watch.previous_filter = QLoggingCategory::installFilter(LetPlainWarningsThrough);
        }
    } else if (!handler && watch.connection) {
        QLoggingCategory::installFilter(watch.previous_filter);
        qInstallMessageHandler(watch.previous);
        watch.previous = nullptr;
        watch.previous_filter = nullptr;
        watch.connection = nullptr;
    }
}

} // namespace platform
