// Whether the program can reach a desktop to open its windows in, found before Qt is asked
// for a window system: Qt aborts the program, leaving a core dump, when it cannot connect.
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

// Empty when a desktop can be reached, else what is missing, in one line for the user. An
// X display is asked with a connection of its own, closed at once; a Wayland display
// named is taken as there, Qt then tries it.
std::string MissingDesktop(const DesktopDisplays& displays);

} // namespace platform
