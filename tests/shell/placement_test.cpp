// Placement rules: the start-up clamp on a 640 x 480 desktop, and the moves of the window
// and its icon through the position-changing and frame-calculation hooks.
#include "shell/placement.h"

#include <gtest/gtest.h>

namespace {

constexpr shell::ScreenRect kDesktop{0, 0, 640, 480};
constexpr int kCaption = 20;
constexpr int kButton = 18;

shell::ScreenRect At(int left, int top, int width = 300, int height = 200) {
    return shell::ScreenRect{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                             static_cast<std::int16_t>(left + width),
                             static_cast<std::int16_t>(top + height)};
}

struct ClampCase {
    shell::ScreenRect desktop;
    int left, top, icon_left, icon_top;
    int expected_left, expected_top, expected_icon_left, expected_icon_top;
};

TEST(Placement, StartUpClampBringsWindowAndIconBack) {
    const ClampCase cases[] = {
        {kDesktop, 100, 100, 50, 60, 100, 100, 50, 60}, // already on the desktop
        {kDesktop, 900, 100, 0, 0, 617, 100, 0, 0},     // right of it: B + 5 showing
        {kDesktop, -900, 100, 0, 0, 23, 100, 0, 0},     // left of it: back whole
        {kDesktop, 640, 100, 0, 0, 617, 100, 0, 0},     // left edge on the right edge
        {kDesktop, -300, 100, 0, 0, 23, 100, 0, 0},     // right edge on the left edge
        {kDesktop, -299, 100, 0, 0, -299, 100, 0, 0},   // one pixel still showing
        {kDesktop, 100, -100, 0, 0, 100, 5, 0, 0},      // caption above the desktop
        {kDesktop, 100, -20, 0, 0, 100, 5, 0, 0},       // caption just above
        {kDesktop, 100, -19, 0, 0, 100, -19, 0, 0},     // one caption line showing
        {kDesktop, 100, 475, 0, 0, 100, 455, 0, 0},     // caption below the desktop
        {kDesktop, 100, 460, 0, 0, 100, 455, 0, 0},
        {kDesktop, 100, 100, -32768, -32768, 100, 100, -18, -18}, // icon never placed
        {kDesktop, 100, 100, 1000, 1000, 100, 100, 622, 462},
        {kDesktop, 100, 100, -18, 462, 100, 100, -18, 462},
        {{100, 50, 740, 530}, 100, 100, -32768, -32768, 100, 100, 82, 32},
    };
    for (const ClampCase& c : cases) {
        shell::ShellSettings settings;
        settings.window_left = static_cast<std::int16_t>(c.left);
        settings.window_top = static_cast<std::int16_t>(c.top);
        settings.icon_left = static_cast<std::int16_t>(c.icon_left);
        settings.icon_top = static_cast<std::int16_t>(c.icon_top);
        shell::ClampToDesktop(settings, c.desktop, At(c.left, c.top), kCaption, kButton);
        EXPECT_EQ(settings.window_left, c.expected_left) << c.left << ", " << c.top;
        EXPECT_EQ(settings.window_top, c.expected_top) << c.left << ", " << c.top;
        EXPECT_EQ(settings.icon_left, c.expected_icon_left) << c.icon_left;
        EXPECT_EQ(settings.icon_top, c.expected_icon_top) << c.icon_top;
    }
}

TEST(Placement, CentredPositionIsTheDefault) {
    shell::WindowPosition centred = shell::CentredPosition(640, 480, 442, 325);
    EXPECT_EQ(centred.left, 99);
    EXPECT_EQ(centred.top, 77);
    EXPECT_EQ(shell::CentredPosition(640, 480, 733, 325).left, -46); // toward zero
}

struct ChangeCase {
    bool option;
    bool changes_size;
    int width;
    bool goes_to_icon_position;
};

TEST(Placement, BecomingAnIconGoesToTheRememberedPlaceOnlyWithTheOption) {
    const ChangeCase cases[] = {
        {true, true, 36, true},
        {false, true, 36, false},
        {true, false, 36, false}, // the icon dragged: a pure move
        {true, true, 300, false},
    };
    for (const ChangeCase& c : cases) {
        shell::ShellSettings settings;
        settings.user_positions_icon = c.option;
        settings.icon_left = 600;
        settings.icon_top = 440;
        shell::PositionChange change{
            10, 20, static_cast<std::int16_t>(c.width), c.changes_size, false, false};
        shell::PositionChanging(settings, change);
        EXPECT_TRUE(change.frame_changed);
        EXPECT_EQ(change.moves, c.goes_to_icon_position);
        EXPECT_EQ(change.left, c.goes_to_icon_position ? 600 : 10);
        EXPECT_EQ(change.top, c.goes_to_icon_position ? 440 : 20);
    }
}

shell::ScreenRect Icon(int left, int top) {
    return At(left, top, 36, 36);
}

TEST(Placement, FrameCalculationRecordsMovesOfTheWindowAndTheUserPlacedIcon) {
    shell::ShellSettings settings;
    settings.user_positions_icon = true;
    settings.icon_left = -18;
    settings.icon_top = -18;

    shell::ScreenRect moved = At(120, 90);
    shell::CalculateFrame(settings, moved, At(100, 100));
    EXPECT_EQ(settings.window_left, 120);
    EXPECT_EQ(settings.window_top, 90);

    // Minimising: position changing has put the icon at its place; nothing is recorded.
    shell::PositionChange change{120, 90, 36, true, false, false};
    shell::PositionChanging(settings, change);
    shell::ScreenRect icon = Icon(change.left, change.top);
    shell::CalculateFrame(settings, icon, At(120, 90));
    EXPECT_EQ(icon.left, -18);
    EXPECT_EQ(settings.window_left, 120);

    // The user drags the icon: the new place is remembered.
    shell::ScreenRect dragged = Icon(500, 400);
    shell::CalculateFrame(settings, dragged, Icon(-18, -18));
    EXPECT_EQ(settings.icon_left, 500);
    EXPECT_EQ(settings.icon_top, 400);

    // Restoring: the window comes back where it was, at its own size.
    shell::ScreenRect restored = At(500, 400, 442, 325);
    shell::CalculateFrame(settings, restored, Icon(500, 400));
    EXPECT_EQ(restored.left, 120);
    EXPECT_EQ(restored.top, 90);
    EXPECT_EQ(restored.right - restored.left, 442);
    EXPECT_EQ(restored.bottom - restored.top, 325);
    EXPECT_EQ(settings.window_left, 120);
}

TEST(Placement, WithoutTheOptionMovingTheIconChangesNothingSaved) {
    shell::ShellSettings settings;
    settings.icon_left = -18;
    settings.icon_top = -18;
    settings.window_left = 50;
    settings.window_top = 60;
    shell::ScreenRect dragged = Icon(300, 300);
    shell::CalculateFrame(settings, dragged, Icon(0, 440));
    EXPECT_EQ(settings.icon_left, -18);
    EXPECT_EQ(settings.icon_top, -18);
    EXPECT_EQ(settings.window_left, 50);
    EXPECT_EQ(settings.window_top, 60);
}

} // namespace
