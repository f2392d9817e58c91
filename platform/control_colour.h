// Inside platform/ only: the colours a dialog answers for itself and its controls.
#pragma once

#include "platform/window_types.h"

#include <cstdint>

class QPainter;
class QWidget;

namespace platform {

// Asks the window `asked` (WM_CTLCOLOR, with a context over the painter) for the colour
// of `control` of the type (CTLCOLOR_*); fills the widget with the brush it answers.
// 1 if it answered with a brush, 0 for the default colours (nothing filled).
int PaintControlColour(QPainter& painter, QWidget* widget, WindowHandle control, WindowHandle asked,
                       std::uint16_t type);

} // namespace platform
