// What the X timers of this folder share: a monotonic clock in milliseconds, the next map
// of a top-level window seen on the root window, and a key sent to a window.
#pragma once

#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>

namespace bench_x {

inline double NowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Opens the display and listens for the maps of the root window's children: call before
// what will map a window. Null, with the program's complaint told, without a display.
inline Display* OpenListening(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no display\n", program);
        return nullptr;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    return display;
}

// Drops the events already queued, so that the next map is one that follows.
inline void SkipPending(Display* display) {
    XSync(display, False);
    while (XPending(display)) {
        XEvent skipped;
        XNextEvent(display, &skipped);
    }
}

// The next map of a top-level window the desktop manages (not a menu or a tooltip).
inline Window NextMap(Display* display, double& at) {
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            at = NowMs();
            return event.xmap.window;
        }
    }
}

// Sends a press and a release of the key to the window.
inline void PressKey(Display* display, Window window, KeySym key_sym) {
    XKeyEvent key{};
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, key_sym);
    key.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    key.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    XFlush(display);
}

} // namespace bench_x
