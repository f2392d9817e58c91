/*
 * Makes pens and brushes from packed colours, and deletes pens, brushes and bitmaps through one
 * shared check on stock and selection count.
 */
#include "platform/draw/draw_objects.h"

#include "platform/draw/draw_records.h"

#include <algorithm>

namespace platform {

QColor QColorOf(ColorRef color) {
    // Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

BrushHandle CreateSolidBrush(ColorRef color) {
    auto* brush = new Brush;
    brush->color = QColorOf(color);
    return brush;
}

PenHandle CreatePen(int style, int width, ColorRef color) {
    if (style != PS_SOLID)
        return nullptr;
    auto* pen = new Pen;
    pen->color = QColorOf(color);
    pen->width = std::max(1, width);
    return pen;
}

namespace {
template <typename Object> int Release(Object* object) {
    // An object still selected must first be replaced in its context, or that context freed,
    // before it can be deleted.
    if (!object || object->stock || object->selections > 0)
        return 0;
    delete object;
    return 1;
}
} // namespace

int DeleteObject(PenHandle pen) {
    return Release(pen);
}
int DeleteObject(BrushHandle brush) {
    return Release(brush);
}
int DeleteObject(BitmapHandle bitmap) {
    return Release(bitmap);
}

} // namespace platform
