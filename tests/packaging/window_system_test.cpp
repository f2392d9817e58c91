#include "platform/app/application.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
