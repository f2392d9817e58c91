/*
 * Wraps a widget's painter in a device context for the length of a paint, and turns a control
 * colour answer into the widget's palette.
 */
#include "platform/draw/draw_qt.h"

#include "platform/draw/draw_records.h"

#include <QPalette>
#include <QWidget>

namespace platform {

DCHandle BeginPaintDC(QPainter* painter) {
    return painter ? NewPaintingContext(painter) : nullptr;
}

void EndPaintDC(DCHandle dc) {
    // Other kinds of context are left alone.
    if (dc && dc->kind == DeviceKind::Painting)
        FreeContext(dc);
}

void ApplyControlColours(QWidget* widget, DCHandle dc, BrushHandle brush) {
    if (!widget)
        return;
    if (!brush || !dc) {
        widget->setPalette(QPalette());
        widget->setAutoFillBackground(false);
        return;
    }
    // Starts from the widget's current palette, so roles not set here, such as the text colour,
    // are kept.
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, brush->color);
    palette.setColor(QPalette::Base, QColorOf(dc->background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace platform
