// The objects a device context holds until others are selected into it.
#pragma once

#include "platform/draw/draw_context.h"

namespace platform {

PenHandle StockBlackPen();
BrushHandle StockWhiteBrush();
BitmapHandle StockBitmap(); // one pixel: a memory context draws nothing until it has more

} // namespace platform
