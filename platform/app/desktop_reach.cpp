/*
 * Works out from the command line and the environment which displays Qt may try, and words the
 * reason when none can be used. DisplaysToTry fills a DesktopDisplays; MissingDesktop judges that
 * record without connecting anywhere, while UnreachableDesktop opens a connection to the X server
 * to learn its error. Both answer an empty string when they have nothing to report, and
 * NoWindowLine turns a reason into the line to print.
 */
#include "platform/app/desktop_reach.h"

#include <xcb/xcb.h>

#include <cstring>
#include <string_view>

namespace platform {

namespace {

bool IsSet(const char* value) {
    return value && *value;
}

// The value of a Qt option given as "-name value" or "--name value"; the last one wins,
// as in Qt. nullptr when not given.
const char* OptionValue(int argc, char* const* argv, std::string_view name) {
    const char* value = nullptr;
    // Stops one short of the end, as a name with no value after it counts as not given.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.substr(0, 2) == "--") {
            arg.remove_prefix(1);
        }
        if (arg.substr(0, 1) == "-" && arg.substr(1) == name) {
            // Steps over the value, so that in "-platform -display" the second word is not read as
            // an option.
            value = argv[++i];
        }
    }
    return value;
}

void TakeWindowSystems(std::string_view names, DesktopDisplays& displays) {
    while (!names.empty()) {
        std::size_t end = names.find(';');
        // Without a ";" end is npos and substr takes the rest: "wayland-egl;xcb" gives two names,
        // "xcb" alone gives one.
        std::string_view name = names.substr(0, end);
        name = name.substr(0, name.find(':')); // "name:options"
        if (name == "xcb") {
            displays.x11 = true;
        } else if (name.substr(0, 7) == "wayland") {
            displays.wayland = true;
        } else if (!name.empty()) {
            displays.other = true;
        }
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
    }
}

// Why the X server at name cannot be reached, from the connection's error; empty when it can.
std::string XProblem(const std::string& name) {
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    // Read before xcb_disconnect frees the connection; xcb_connect returns an object even on
    // failure, so that one is freed too.
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
    case 0:
        return "";
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "is not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "has no such screen";
    default:
        return "cannot be reached";
    }
}

} // namespace

DesktopDisplays DisplaysToTry(int argc, char* const* argv, const char* qt_qpa_platform,
                              const char* display, const char* wayland_display) {
    DesktopDisplays displays;
    const char* platform = OptionValue(argc, argv, "platform");
    if (!platform) {
        platform = qt_qpa_platform;
    }
    if (IsSet(platform)) {
        TakeWindowSystems(platform, displays);
    } else {
        displays.x11 = true;
        displays.wayland = true;
    }
    const char* x11 = OptionValue(argc, argv, "display");
    // An option given with an empty value still hides DISPLAY: the name is then empty and the
    // source stays "-display".
    displays.x11_source = x11 ? "-display" : "DISPLAY";
    if (!x11) {
        x11 = display;
    }
    displays.x11_name = IsSet(x11) ? x11 : "";
    displays.wayland_name = IsSet(wayland_display) ? wayland_display : "";
    return displays;
}

std::string MissingDesktop(const DesktopDisplays& displays) {
    const bool x11_named = displays.x11 && !displays.x11_name.empty();
    const bool wayland_named = displays.wayland && !displays.wayland_name.empty();
    // One usable name is enough: with both systems allowed and just WAYLAND_DISPLAY set, nothing
    // is missing.
    if (displays.other || x11_named || wayland_named) {
        return "";
    }
    if (displays.x11 && displays.wayland) {
        return "no desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    return displays.x11 ? "no X display (DISPLAY is not set)"
                        : "no Wayland display (WAYLAND_DISPLAY is not set)";
}

std::string UnreachableDesktop(const DesktopDisplays& displays) {
    if (!displays.x11 || displays.x11_name.empty()) {
        return "";
    }
    std::string problem = XProblem(displays.x11_name);
    if (problem.empty()) {
        return "";
    }
    return "the X display \"" + displays.x11_name + "\" (" + displays.x11_source + ") " + problem;
}

std::string NoWindowLine(const char* argv0, const std::string& what) {
    const char* program = argv0 ? argv0 : "";
    if (const char* slash = std::strrchr(program, '/')) {
        program = slash + 1;
    }
    return std::string(program) + ": cannot open a window: " + what + ".";
}

} // namespace platform
