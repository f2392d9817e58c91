#include "platform/app/application.h"
#include "platform/app/desktop_reach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// XWayland is chosen on a Wayland session that has it, unless the user chose for himself.
TEST(WindowSystemTest, XWaylandWhenThereAndNotChosenByTheUser) {
    struct Case {
        const char* qt_qpa_platform;
        const char* wayland_display;
        const char* display;
        const char* chosen;
    } cases[] = {
        {nullptr, "wayland-0", ":0", "xcb"},       // Wayland with XWayland
        {"", "wayland-0", ":0", "xcb"},            // set but empty counts as unset
        {nullptr, "wayland-0", nullptr, nullptr},  // Wayland without XWayland
        {nullptr, "wayland-0", "", nullptr},       //
        {nullptr, nullptr, ":0", nullptr},         // plain X11: Qt's own choice
        {nullptr, "", ":0", nullptr},              //
        {nullptr, nullptr, nullptr, nullptr},      // no display at all
        {"wayland", "wayland-0", ":0", nullptr},   // the user's choice stands
        {"offscreen", "wayland-0", ":0", nullptr}, //
        {"xcb", nullptr, ":0", nullptr},           //
    };
    for (const Case& c : cases) {
        const char* chosen =
            platform::ChosenWindowSystem(c.qt_qpa_platform, c.wayland_display, c.display);
        SCOPED_TRACE(std::string("QT_QPA_PLATFORM=") +
                     (c.qt_qpa_platform ? c.qt_qpa_platform : "-") +
                     " WAYLAND_DISPLAY=" + (c.wayland_display ? c.wayland_display : "-") +
                     " DISPLAY=" + (c.display ? c.display : "-"));
        if (c.chosen)
            EXPECT_STREQ(chosen, c.chosen);
        else
            EXPECT_EQ(chosen, nullptr);
    }
}

// What is missing for a start, as the program says it, from the arguments and the
// environment: before Qt is asked (nothing named), and once Qt has failed (the X display
// named is asked for real; no server serves :59000).
TEST(WindowSystemTest, SaysWhatIsMissing) {
    constexpr const char* kNoSession =
        "no desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    constexpr const char* kDeadDisplay = "the X display \":59000\" (DISPLAY) cannot be reached";
    struct Case {
        std::vector<const char*> args;
        const char* qt_qpa_platform;
        const char* display;
        const char* wayland_display;
        const char* missing;
        const char* unreachable;
    } cases[] = {
        {{}, nullptr, nullptr, nullptr, kNoSession, ""},
        {{}, "", "", "", kNoSession, ""},
        {{}, "wayland;xcb", nullptr, nullptr, kNoSession, ""},
        {{}, "xcb", nullptr, "wayland-0", "no X display (DISPLAY is not set)", ""},
        {{}, "wayland", ":59000", nullptr, "no Wayland display (WAYLAND_DISPLAY is not set)", ""},
        {{}, nullptr, nullptr, "wayland-0", "", ""}, // Qt tries it
        // A window system that needs no desktop is not ours to check.
        {{}, "offscreen", nullptr, nullptr, "", ""},
        {{"-platform", "offscreen"}, nullptr, nullptr, nullptr, "", ""},
        {{"--platform", "vnc:size=800x600"}, "xcb", ":59000", nullptr, "", ""},
        {{"-platform", "xcb"},
         "offscreen",
         nullptr,
         nullptr,
         "no X display (DISPLAY is not set)",
         ""},
        {{"-platform"}, "offscreen", nullptr, nullptr, "", ""}, // no value: Qt ignores it
        {{}, nullptr, ":59000", nullptr, "", kDeadDisplay},
        {{}, "xcb", ":59000", "wayland-0", "", kDeadDisplay},
        {{"-display", ":59000"},
         nullptr,
         nullptr,
         nullptr,
         "",
         "the X display \":59000\" (-display) cannot be reached"},
        {{"--display", ":59000"},
         nullptr,
         ":1",
         nullptr,
         "",
         "the X display \":59000\" (-display) cannot be reached"},
        {{},
         nullptr,
         ":0.x",
         nullptr,
         "",
         "the X display \":0.x\" (DISPLAY) is not a display name"},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv = {const_cast<char*>("quorvane")};
        std::string trace = "args:";
        for (const char* arg : c.args) {
            argv.push_back(const_cast<char*>(arg));
            trace += std::string(" ") + arg;
        }
        SCOPED_TRACE(trace + " QT_QPA_PLATFORM=" + (c.qt_qpa_platform ? c.qt_qpa_platform : "-") +
                     " DISPLAY=" + (c.display ? c.display : "-") +
                     " WAYLAND_DISPLAY=" + (c.wayland_display ? c.wayland_display : "-"));
        platform::DesktopDisplays displays =
            platform::DisplaysToTry(static_cast<int>(argv.size()), argv.data(), c.qt_qpa_platform,
                                    c.display, c.wayland_display);
        EXPECT_EQ(platform::MissingDesktop(displays), c.missing);
        EXPECT_EQ(platform::UnreachableDesktop(displays), c.unreachable);
    }
    EXPECT_EQ(platform::NoWindowLine("/usr/bin/quorvane", kNoSession),
              std::string("quorvane: cannot open a window: ") + kNoSession + ".");
}

} // namespace
