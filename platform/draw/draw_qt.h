// The Qt side of drawing, for the controls: a device context over the painter of a widget
// being painted (the context an owner-drawn button's draw request carries), and the
// control colours a parent answers with.
#pragma once

#include "platform/draw/draw_context.h"

class QPainter;
class QWidget;

namespace platform {

// A context drawing with the painter until EndPaintDC; the painter stays the caller's.
DCHandle BeginPaintDC(QPainter* painter);
void EndPaintDC(DCHandle dc);

// Colours the widget as its parent's answer to a control colour query says: its
// background the brush's colour, the context's background colour behind its text. A null
// brush (no answer) gives the widget back its default colours.
void ApplyControlColours(QWidget* widget, DCHandle dc, BrushHandle brush);

} // namespace platform
