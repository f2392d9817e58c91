// A later or a competing copy of a program, for the previous-instance suite:
//   instance_helper second   does what a second copy of the calculator does and reports
//   instance_helper hold     claims the place (if it can), reports, and runs until killed
#include "platform/app/application.h"
#include "platform/desktop/instance.h"
#include "platform/desktop/instance_remote.h"
#include "platform/window/message_queue.h"
#include "platform/window/placement.h"
#include "platform/window/window.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

using namespace platform;

namespace {

// Looks for a window only when another copy already holds the place; as the first copy it prints
// zeros throughout. The exit status is 0 in both cases, so the suite has to judge by the printed
// line.
int Second() {
    const bool previous = PreviousInstance("quorvane");
    RemoteWindowHandle running = previous ? FindRemoteWindow("Quorvane", nullptr) : nullptr;
    int placed = 0, iconic = 0, restored = 0;
    if (running) {
        // SWP_NOMOVE and SWP_NOSIZE make the four zeros meaningless: the window is raised and
        // shown where it stands.
        placed = SetWindowPos(running, HWND_TOPMOST, 0, 0, 0, 0,
                              SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
        iconic = IsIconic(running);
        if (iconic) {
            ShowWindow(running, SW_RESTORE);
            restored = !IsIconic(running);
        }
    }
    // The suite compares this line word for word, so a changed field or order must be changed
    // there too.
    std::printf("previous=%d found=%d placed=%d iconic=%d restored=%d\n", previous,
                running != nullptr, placed, iconic, restored);
    return 0;
}

LResult RunningProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    return DefWindowProc(window, message, wparam, lparam);
}

int Hold() {
    const bool previous = PreviousInstance("quorvane");
    std::printf("previous=%d\n", previous);
    // Into a pipe, stdout is buffered in full; unflushed, the line would stay here while the loop
    // below runs and the suite waits for it.
    std::fflush(stdout);
    if (previous)
        return 0;
    WindowClass running_class;
    running_class.proc = RunningProc;
    running_class.name = "Quorvane";
    RegisterClass(&running_class);
    // A second copy searches by this class name, so the held copy needs a real window to be found.
    CreateWindow("Quorvane", "held", WS_POPUP | WS_CAPTION, 0, 0, 100, 80, nullptr, 0);
    Message message;
    while (GetMessage(&message))
        DispatchMessage(&message);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application starts, and only as a default: a platform chosen in the
    // environment stays.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    StartApplication(argc, argv);
    const int status = argc > 1 && std::strcmp(argv[1], "hold") == 0 ? Hold() : Second();
    StopApplication();
    return status;
}
