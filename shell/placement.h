// Where the keypad window and its icon stand: the clamp at start-up, and the two hooks the
// window runs on every proposed change of place or size and on every frame calculation.
// The remembered positions and the two options live in ShellSettings.
#pragma once

#include "platform/base/window_types.h"
#include "shell/shell_settings.h"

#include <cstdint>

namespace shell {

using platform::kIconWindowSize; // a window this wide is taken as an icon

struct ScreenRect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};

// A proposed change of the window's place, size or z-order.
struct PositionChange {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    bool changes_size = false;  // the size is part of the change
    bool moves = false;         // the place is part of the change
    bool frame_changed = false; // the frame calculation is to run for this change
};

// The window centred on the desktop: the default window position.
WindowPosition CentredPosition(int desktop_width, int desktop_height, int window_width,
                               int window_height);

// Brings the window position and the icon position back onto the desktop: window is the
// window as laid out at the window position, caption the caption height, button the width
// of a caption button.
void ClampToDesktop(ShellSettings& settings, ScreenRect desktop, ScreenRect window, int caption,
                    int button);

// A window becoming an icon goes to the remembered icon position when the user places the
// icon; every change asks for the frame calculation. (The window also closes its display's
// drop-down list first.)
void PositionChanging(const ShellSettings& settings, PositionChange& change);

// Records the moves of the normal window and, when the user places the icon, of the icon;
// a window restored from its icon comes back at the window position.
void CalculateFrame(ShellSettings& settings, ScreenRect& next, const ScreenRect& previous);

} // namespace shell
