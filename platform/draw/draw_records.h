// The records behind the handles of fonts, pens, brushes, bitmaps and device contexts.
// Each counts the device contexts it is selected into, so that it is never released
// while one of them still draws with it. Stock objects belong to the platform and are
// never released.
#pragma once

#include "platform/draw/draw_context.h"
#include "platform/draw/draw_objects.h"
#include "platform/draw/font.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QPainter;

namespace platform {

struct Font {
    QFont font;
    LogFont request;
    int selections = 0;
    int stock = 0;
};

struct Pen {
    QColor color;
    int width = 1;
    int selections = 0;
    int stock = 0;
};

struct Brush {
    QColor color;
    int selections = 0;
    int stock = 0;
};

struct Bitmap {
    QImage image;
    int selections = 0;
    int stock = 0;
};

enum class DeviceKind {
    Measuring, // a window's context outside painting: fonts and metrics only
    Painting,  // a widget being painted, through its painter
    Memory,    // draws into the bitmap selected into it
};

struct DeviceContext {
    DeviceKind kind = DeviceKind::Measuring;
    QPainter* painter = nullptr; // Painting: the widget's painter, borrowed
    FontHandle font = nullptr;
    PenHandle pen = nullptr;
    BrushHandle brush = nullptr;
    BitmapHandle bitmap = nullptr;
    ColorRef background = RGB(255, 255, 255);
};

QColor QColorOf(ColorRef color);

DCHandle NewPaintingContext(QPainter* painter);
// Sets free the objects selected into the context and releases it.
void FreeContext(DCHandle dc);

} // namespace platform
