// Whether the program can reach a desktop to open its windows in. Qt aborts the program,
// leaving a core dump, when it cannot connect: what is plainly missing is found before Qt
// is asked, and why a display named cannot be reached once Qt has failed.
#pragma once

#include <string>

namespace platform {

// The displays that Qt may try, from the -platform argument or QT_QPA_PLATFORM ("xcb",
// "wayland", or a list of them parted by ";"); both when neither names a window system.
struct DesktopDisplays {
    bool other = false; // a window system named that needs no desktop (offscreen, vnc...)
    bool x11 = false;
    std::string x11_name;               // of the -display argument or DISPLAY; empty when unset
    const char* x11_source = "DISPLAY"; // or "-display"
    bool wayland = false;
    std::string wayland_name; // WAYLAND_DISPLAY
};

// The arguments are those of main and the environment variables, nullptr when unset.
DesktopDisplays DisplaysToTry(int argc, char* const* argv, const char* qt_qpa_platform,
                              const char* display, const char* wayland_display);

// What is missing for Qt to try at all, in words for the user: no display named for the
// window systems it may take. Empty when Qt can try; asks no server.
std::string MissingDesktop(const DesktopDisplays& displays);

// Why the X display named cannot be reached, in words for the user; empty when it can, or
// when X11 is not tried. Asked with a connection of its own: only once Qt has failed, as
// the last client's farewell resets a bare X server, which may refuse Qt's connection then.
std::string UnreachableDesktop(const DesktopDisplays& displays);

// The one line the user is told: "PROGRAM: cannot open a window: WHAT.", PROGRAM the last
// part of argv0.
std::string NoWindowLine(const char* argv0, const std::string& what);

} // namespace platform
