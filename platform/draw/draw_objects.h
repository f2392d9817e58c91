// Colours, solid pens and brushes, and bitmaps to draw into.
#pragma once

#include <cstdint>

namespace platform {

using ColorRef = std::uint32_t; // 0x00BBGGRR
constexpr ColorRef RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<ColorRef>(red) | static_cast<ColorRef>(green) << 8 |
           static_cast<ColorRef>(blue) << 16;
}

struct Pen;
struct Brush;
struct Bitmap;
using PenHandle = Pen*;
using BrushHandle = Brush*;
using BitmapHandle = Bitmap*;

enum : int { PS_SOLID = 0 };

BrushHandle CreateSolidBrush(ColorRef color);
// A solid pen; a width of 0 draws one pixel wide, as 1 does. Other styles give null.
PenHandle CreatePen(int style, int width, ColorRef color);

// Release an object; 0 (nothing released) for null, a stock object, or an object still
// selected into a device context.
int DeleteObject(PenHandle pen);
int DeleteObject(BrushHandle brush);
int DeleteObject(BitmapHandle bitmap);

} // namespace platform
