// Times a key press to the next top-level window it maps (an error box, say), as an X
// client listening on the root window from before the key is sent: the map is seen when
// the server makes it, not at the next poll of a search.
// Prints: key_to_map_ms=... window=0x...
// Usage: key_map_timer WINDOW KEY [TIMEOUT_S]   (WINDOW a number, KEY an X key name: F1)
#include "bench/shell/x_timing.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <poll.h>

namespace {

// The next map of a top-level window the desktop manages, or false when none comes within
// the bound.
bool WaitForMap(Display* display, double bound_ms, double& at, Window& window) {
    double until = bench_x::NowMs() + bound_ms;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                at = bench_x::NowMs();
                window = event.xmap.window;
                return true;
            }
        }
        double left = until - bench_x::NowMs();
        if (left <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left) + 1);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: key_map_timer WINDOW KEY [TIMEOUT_S]\n");
        return 2;
    }
    Window target = std::strtoul(argv[1], nullptr, 0);
    KeySym key = XStringToKeysym(argv[2]);
    double timeout_ms = argc > 3 ? std::atof(argv[3]) * 1e3 : 120e3;
    if (!target || key == NoSymbol) {
        std::fprintf(stderr, "key_map_timer: no window %s or no key %s\n", argv[1], argv[2]);
        return 2;
    }
    Display* display = bench_x::OpenListening("key_map_timer");
    if (!display)
        return 2;
    bench_x::SkipPending(display);
    double pressed_at = bench_x::NowMs();
    bench_x::PressKey(display, target, key);
    double mapped_at = 0;
    Window mapped = None;
    bool seen = WaitForMap(display, timeout_ms, mapped_at, mapped);
    XCloseDisplay(display);
    if (!seen) {
        std::fprintf(stderr, "key_map_timer: no window mapped within %.0f s\n", timeout_ms / 1e3);
        return 1;
    }
    std::printf("key_to_map_ms=%.2f window=0x%lx\n", mapped_at - pressed_at, mapped);
    return 0;
}
