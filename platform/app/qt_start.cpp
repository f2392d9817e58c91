/*
 * Builds the QApplication while a message handler of its own collects what Qt says. If Qt comes
 * up, the former handler is put back and given the collected messages in order; if a fatal message
 * arrives first, HoldMessage prints the reason and ends the process. A Qt message handler gets no
 * state of its own, so both sides share the global start, whose lock guards the held messages.
 */
#include "platform/app/detail/qt_start.h"

#include "platform/app/desktop_reach.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

namespace {

// Owns copies of the context's strings, since the pointers in a QMessageLogContext need not
// outlive the handler's call.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

struct StartMessages {
    std::mutex lock;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    const DesktopDisplays* displays = nullptr;
    const char* argv0 = nullptr;
};
StartMessages start;

void Pass(QtMsgType type, const QMessageLogContext& where, const QString& text) {
    if (start.previous) {
        start.previous(type, where, text);
    } else {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
}

// The caller holds start.lock; taking it here again would deadlock.
void PassHeld() {
    for (const HeldMessage& message : start.held) {
        QMessageLogContext where(message.file.c_str(), message.line, message.function.c_str(),
                                 message.category.c_str());
        Pass(message.type, where, message.text);
    }
    start.held.clear();
}

void HoldMessage(QtMsgType type, const QMessageLogContext& where, const QString& text) {
    std::lock_guard<std::mutex> hold(start.lock);
    if (type != QtFatalMsg) {
        start.held.push_back({type, where.file ? where.file : "",
                              where.function ? where.function : "",
                              where.category ? where.category : "", where.line, text});
        return;
    }
    std::string unreachable = UnreachableDesktop(*start.displays);
    if (unreachable.empty()) {
        PassHeld();
        Pass(type, where, text);
    } else {
        std::fprintf(stderr, "%s\n", NoWindowLine(start.argv0, unreachable).c_str());
    }
    // _Exit runs no destructors or exit handlers and need not flush, so buffered output is written
    // out first.
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace

QApplication* MakeApplicationOrEnd(int& argc, char** argv, const DesktopDisplays& displays) {
    start.displays = &displays;
    start.argv0 = argc > 0 ? argv[0] : nullptr;
    start.previous = qInstallMessageHandler(HoldMessage);
    auto* application = new QApplication(argc, argv);
    // Put back before the held messages are passed on, so that later ones go straight to the
    // former handler.
    qInstallMessageHandler(start.previous);
    std::lock_guard<std::mutex> hold(start.lock);
    PassHeld();
    start.displays = nullptr;
    return application;
}

} // namespace platform
