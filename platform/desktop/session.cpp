/*
 * Turns SIGTERM, SIGHUP and the desktop's request to save before logout into WM_QUERYENDSESSION
 * for one watched window. A signal travels as a byte through a pipe to a notifier in Qt's event
 * loop, so the window is asked from ordinary code; the desktop's request asks it directly.
 */
#include "platform/desktop/session.h"

#include "platform/window/message_queue.h"
#include "platform/window/messages.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

struct SessionWatch {
    WindowHandle window = nullptr;
    int pipe[2] = {-1, -1}; // the signal handler writes, the loop reads
    QSocketNotifier* notifier = nullptr;
};
SessionWatch watch;

// Restores errno because the interrupted code may be about to read it. The pipe does not block, so
// a full one drops the byte instead of hanging the program.
void NoteSignal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = write(watch.pipe[1], &byte, 1);
    errno = saved;
}

LResult AskWindow() {
    return SendMessage(watch.window, WM_QUERYENDSESSION, 0, 0);
}

void TakeSignals() {
    char bytes[16];
    // Reads until the pipe is empty; three signals waiting together come in one read and ask once.
    while (read(watch.pipe[0], bytes, sizeof bytes) > 0)
        AskWindow();
}

bool InstallHandlers() {
    if (pipe2(watch.pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(SIGTERM, &action, nullptr) != 0 || sigaction(SIGHUP, &action, nullptr) != 0)
        return false;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    watch.notifier = new QSocketNotifier(watch.pipe[0], QSocketNotifier::Read, app);
    QObject::connect(watch.notifier, &QSocketNotifier::activated, watch.notifier, TakeSignals);
    // Connected directly because the refusal must reach the manager before the signal's emission
    // returns.
    QObject::connect(
        app, &QGuiApplication::commitDataRequest, app,
        [](QSessionManager& manager) {
            if (!AskWindow() && manager.allowsInteraction())
                manager.cancel();
        },
        Qt::DirectConnection);
    return true;
}

} // namespace

bool WatchSessionEnd(WindowHandle window) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    if (!watch.notifier && !InstallHandlers())
        return false;
    watch.window = window;
    return true;
}

} // namespace platform
