// Times a program's first window from exec to its MapNotify, as an X client listening on
// the root window from before the program starts. With --ok it then presses Enter on that
// window (the calculator's banner) and times the next window's map (the keypad window).
// One second after the last map it reads the program's resident memory, then ends it.
// Prints: first_map_ms=... [ok_to_map_ms=...] rss_kb=...
// Usage: map_timer [--ok] PROGRAM [ARGS...]
#include "bench/shell/x_timing.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using bench_x::NextMap;
using bench_x::NowMs;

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
    Display* display = bench_x::OpenListening("map_timer");
    if (!display)
        return 2;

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
        bench_x::SkipPending(display);
        double ok_at = NowMs();
        bench_x::PressKey(display, window, XK_Return);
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
