#include "platform/draw/draw_shapes.h"

#include "platform/draw/detail/draw_paint.h"
#include "platform/draw/draw_records.h"
#include "platform/draw/icon.h"

#include <QPainter>

namespace platform {

int Rectangle(DCHandle dc, int left, int top, int right, int bottom) {
    if (!dc || right <= left || bottom <= top)
        return 0;
    return PaintOn(dc, [&](QPainter& painter) {
        QPen pen(dc->pen->color);
        pen.setWidth(dc->pen->width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(dc->brush->color);
        // A one-pixel outline runs along the rectangle's inner edge, so it covers exactly
        // the pixels from left to right - 1 and from top to bottom - 1.
        painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    });
}

int StretchBlt(DCHandle destination, int x, int y, int width, int height, DCHandle source,
               int source_x, int source_y, int source_width, int source_height,
               unsigned operation) {
    if (!destination || !source || operation != SRCCOPY || source->kind != DeviceKind::Memory ||
        source->bitmap->stock)
        return 0;
    // A copy, so that a context may copy onto itself.
    const QImage area =
        source->bitmap->image.copy(QRect(source_x, source_y, source_width, source_height));
    return PaintOn(destination, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(x, y, width, height), area);
    });
}

int DrawIcon(DCHandle dc, int x, int y, IconHandle icon) {
    if (!dc || !icon)
        return 0;
    return PaintOn(dc, [&](QPainter& painter) { painter.drawPixmap(x, y, icon->pixmap); });
}

} // namespace platform
