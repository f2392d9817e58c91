// The keypad window's layout: the table of its 44 controls in layout units (a resource,
// since template 501 is made from it too), the units taken from the fonts, and the window
// and control rectangles of the full layout (with the extra function keys) and the compact
// one. All arithmetic truncates toward zero in the order written, and results are 16-bit
// screen pixels.
#pragma once

#include "core/commands.h"
#include "resources/layout_table.h"

#include <cstdint>

namespace shell {

using resources::kCompactControlCount;
using resources::kLayoutControlCount;
using resources::kLayoutTable;
using resources::kNoCompactPlace;
using resources::LayoutEntry;
inline constexpr std::uint16_t kDisplayControl = core::kCmdDisplayTape;

enum class LayoutForm : std::uint8_t { Compact, Full };

// Pixels per 4 horizontal and per 8 vertical layout units.
struct LayoutUnits {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

struct ControlPlace {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

struct WindowSize {
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// LayoutUnitX: the larger of the two fonts' average character widths, each times 11 / 10;
// LayoutUnitY: the button font's character height.
LayoutUnits MeasureLayoutUnits(int button_average_width, int button_height,
                               int display_average_width);

// ExtraWidth: 4 layout units per figure above 8, 0 in currency mode.
std::int16_t ExtraWidth(int precision);

// The window for a layout: caption and menu bar heights included.
WindowSize LayoutWindowSize(LayoutForm form, LayoutUnits units, int extra_width, int caption_height,
                            int menu_height);

// The place of entry index (0 to 43) of kLayoutTable. False for an entry that the
// compact layout does not show (Fn5 to Fn11), true otherwise.
bool PlaceControl(int index, LayoutForm form, LayoutUnits units, int extra_width,
                  ControlPlace& place);

// The height of the font request for a size in points at dpi pixels per inch: the point
// size in pixels, halves going up, negative as a character height.
std::int16_t FontRequestHeight(int points, int dpi);

} // namespace shell
