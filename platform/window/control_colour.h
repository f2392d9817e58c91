// Inside platform/ only: the colours a dialog answers for itself and its controls.
#pragma once

#include "platform/base/window_types.h"

#include <cstdint>

class QPainter;
class QWidget;

namespace platform {

// Asks the window `asked` (WM_CTLCOLOR, with a context over the painter) for the colour
// of `control` of the type (CTLCOLOR_*); fills the widget with the brush it answers.
// True if it answered with a brush, false for the default colours (nothing filled).
bool PaintControlColour(QPainter& painter, QWidget* widget, WindowHandle control,
                        WindowHandle asked, std::uint16_t type);

} // namespace platform
