/*
 * Hands out one shared pen, brush and 1 x 1 bitmap, each built on first use and kept until the
 * program ends.
 */
#include "platform/draw/detail/draw_stock.h"

#include "platform/draw/draw_records.h"

namespace platform {

PenHandle StockBlackPen() {
    static Pen pen{QColor(Qt::black), 1, 0, 1};
    return &pen;
}

BrushHandle StockWhiteBrush() {
    static Brush brush{QColor(Qt::white), 0, 1};
    return &brush;
}

BitmapHandle StockBitmap() {
    static Bitmap bitmap{QImage(1, 1, QImage::Format_RGB32), 0, 1};
    return &bitmap;
}

} // namespace platform
