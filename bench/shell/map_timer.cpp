// Times a program's first window from exec to its MapNotify, as an X client listening on
// the root window from before the program starts. With --ok it then presses Enter on that
// window (the calculator's banner) and times the next window's map (the keypad window).
// One second after the last map it reads the program's resident memory, then ends it.
// Prints: first_map_ms=... [ok_to_map_ms=...] rss_kb=...
// Usage: map_timer [--ok] PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double NowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The next map of a top-level window the desktop manages (not a menu or a tooltip).
Window NextMap(Display* display, double& at) {
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            at = NowMs();
            return event.xmap.window;
        }
    }
}

void PressEnter(Display* display, Window window) {
    XKeyEvent key{};
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XK_Return);
    key.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    key.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    XFlush(display);
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    bool press_ok = argc > 1 && std::strcmp(argv[1], "--ok") == 0;
    if (press_ok) {
        first = 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: map_timer [--ok] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    double exec_at = NowMs();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    double mapped_at = 0;
    Window window = NextMap(display, mapped_at);
    std::printf("first_map_ms=%.2f", mapped_at - exec_at);
    if (press_ok) {
        usleep(300000); // the banner settles before the user could press OK
        XSync(display, False);
        while (XPending(display)) {
            XEvent skipped;
            XNextEvent(display, &skipped);
        }
        double ok_at = NowMs();
        PressEnter(display, window);
        double keypad_at = 0;
        NextMap(display, keypad_at);
        std::printf(" ok_to_map_ms=%.2f", keypad_at - ok_at);
    }
    sleep(1);
    std::printf(" rss_kb=%ld\n", ResidentKb(pid));
    std::fflush(stdout);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
