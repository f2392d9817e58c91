/*
 * Decides positions by arithmetic alone, on ShellSettings and rectangles handed in, without
 * calling the platform. Normal window and icon are the same window, told apart only by the width
 * kIconWindowSize. PositionChanging sees a change first and asks for the frame calculation;
 * CalculateFrame then either records the new place in the settings or overrides it from them.
 */
#include "shell/placement.h"

namespace shell {

static std::int16_t Pixels(int value) {
    return static_cast<std::int16_t>(value);
}
static int Width(const ScreenRect& r) {
    return r.right - r.left;
}

// Half the spare room goes on each side: 1920 and 320 give a left edge of 800. A window larger
// than the desktop gets a negative edge.
WindowPosition CentredPosition(int desktop_width, int desktop_height, int window_width,
                               int window_height) {
    return WindowPosition{Pixels((desktop_width - window_width) / 2),
                          Pixels((desktop_height - window_height) / 2)};
}

void ClampToDesktop(ShellSettings& settings, ScreenRect desktop, ScreenRect window, int caption,
                    int button) {
    int top = window.top;
    // The caption must stay in reach, so the test uses its lower edge. With a desktop from 0 to
    // 768 and a caption of 20, a top of -20 becomes 5 and a top of 750 becomes 743.
    if (window.top + caption <= desktop.top) {
        top = desktop.top + 5;
    } else if (window.top + caption >= desktop.bottom) {
        top = desktop.bottom - caption - 5;
    }
    int left = window.left;
    // Sideways, only a window wholly off the desktop is moved; one that still shows a strip stays.
    if (window.right <= desktop.left) {
        left = desktop.left + button + 5;
    } else if (window.left >= desktop.right) {
        left = desktop.right - button - 5;
    }
    settings.window_left = Pixels(left);
    settings.window_top = Pixels(top);

    // An icon keeps at least half of its 36 pixels on the desktop.
    if (settings.icon_left < desktop.left - 18) {
        settings.icon_left = Pixels(desktop.left - 18);
    } else if (settings.icon_left > desktop.right - 18) {
        settings.icon_left = Pixels(desktop.right - 18);
    }
    if (settings.icon_top < desktop.top - 18) {
        settings.icon_top = Pixels(desktop.top - 18);
    } else if (settings.icon_top > desktop.bottom - 18) {
        settings.icon_top = Pixels(desktop.bottom - 18);
    }
}

void PositionChanging(const ShellSettings& settings, PositionChange& change) {
    if (settings.user_positions_icon && change.changes_size && change.width == kIconWindowSize) {
        change.left = settings.icon_left;
        change.top = settings.icon_top;
        change.moves = true;
    }
    change.frame_changed = true; // pure moves included, so every move is recorded
}

void CalculateFrame(ShellSettings& settings, ScreenRect& next, const ScreenRect& previous) {
    if (Width(next) == kIconWindowSize) {
        // Only a change from icon to icon is a move of the icon. Coming from the normal width, the
        // window is just being minimised, and that place is not recorded.
        if (settings.user_positions_icon && Width(previous) == kIconWindowSize) {
            settings.icon_left = next.left; // the user has moved the icon
            settings.icon_top = next.top;
        }
        // The window position is left untouched while the window is an icon, since the restore
        // below depends on it.
        return;
    }
    if (Width(previous) == kIconWindowSize) {
        // Restored from the icon: back where the window was, at its restored size.
        int width = Width(next);
        int height = next.bottom - next.top;
        next.left = settings.window_left;
        next.top = settings.window_top;
        next.right = Pixels(next.left + width);
        next.bottom = Pixels(next.top + height);
        return;
    }
    settings.window_left = next.left;
    settings.window_top = next.top;
}

} // namespace shell
