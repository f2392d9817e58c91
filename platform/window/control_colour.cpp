/*
 * Wraps the painter in a device context just long enough to ask a window, by a sent WM_CTLCOLOR,
 * which brush belongs behind a control, and fills the whole widget with it.
 */
#include "platform/window/control_colour.h"

#include "platform/draw/draw_qt.h"
#include "platform/draw/draw_records.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

#include <QPainter>
#include <QWidget>

namespace platform {

bool PaintControlColour(QPainter& painter, QWidget* widget, WindowHandle control,
                        WindowHandle asked, std::uint16_t type) {
    if (!IsWindow(asked))
        return false;
    DCHandle dc = BeginPaintDC(&painter);
    LResult answer = SendMessage(asked, WM_CTLCOLOR, reinterpret_cast<WParam>(dc),
                                 MakeCommandLParam(HandleNumber(control), type));
    auto brush = reinterpret_cast<BrushHandle>(answer);
    // A null answer paints nothing, so the caller must then draw its own background.
    if (brush)
        painter.fillRect(widget->rect(), brush->color);
    EndPaintDC(dc);
    return brush != nullptr;
}

} // namespace platform
