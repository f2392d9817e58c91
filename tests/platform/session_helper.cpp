// A program that watches for the end of the session, for the session suite:
//   session_helper yes   its window answers 1, saves (prints) and posts the quit message
//   session_helper no    its window refuses with 0
#include "platform/app/application.h"
#include "platform/desktop/session.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

using namespace platform;

namespace {

int agrees = 1;

LResult KeypadProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (message == WM_QUERYENDSESSION) {
        std::printf("query-end-session\n");
        std::fflush(stdout);
        if (agrees)
            PostQuitMessage(0);
        return agrees;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    StartApplication(argc, argv);
    agrees = !(argc > 1 && std::strcmp(argv[1], "no") == 0);
    WindowClass keypad_class;
    keypad_class.proc = KeypadProc;
    keypad_class.name = "Quorvane";
    RegisterClass(&keypad_class);
    WindowHandle keypad =
        CreateWindow("Quorvane", "keypad", WS_POPUP | WS_CAPTION, 0, 0, 100, 80, nullptr, 0);
    std::printf("watching=%d\n", WatchSessionEnd(keypad));
    std::fflush(stdout);
    Message message;
    while (GetMessage(&message))
        DispatchMessage(&message);
    std::printf("ended=%d\n", static_cast<int>(message.wparam));
    StopApplication();
    return 0;
}
