// Drawing on a device context: rectangles with the selected pen and brush, and copies
// between contexts. A context that cannot draw (a window's context outside painting, a
// memory context without a bitmap) refuses with 0.
#pragma once

#include "platform/base/window_types.h"
#include "platform/draw/draw_context.h"

namespace platform {

// Outlines (left, top)-(right, bottom) with the pen and fills it with the brush; the right
// and bottom edges are outside the rectangle.
int Rectangle(DCHandle dc, int left, int top, int right, int bottom);

enum : unsigned { SRCCOPY = 0x00CC0020 }; // the old platform's raster operation number

// Copies the source area onto the destination area, scaled to it pixel by pixel (no
// smoothing). The source is a memory context; only SRCCOPY is known.
int StretchBlt(DCHandle destination, int x, int y, int width, int height, DCHandle source,
               int source_x, int source_y, int source_width, int source_height, unsigned operation);

// Draws the icon at its natural size with its top-left corner at (x, y); its transparent
// pixels leave what is below.
int DrawIcon(DCHandle dc, int x, int y, IconHandle icon);

} // namespace platform
