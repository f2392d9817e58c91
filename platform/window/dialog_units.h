// Inside platform/ only: dialog units of a template's font. A horizontal unit is a
// quarter of the font's average character width, a vertical one an eighth of the height
// of one of its lines as drawn (the line spacing, which holds the leading).
#pragma once

#include "platform/base/template_types.h"
#include "platform/draw/font.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

struct DialogUnits {
    int char_width = 8;
    int char_height = 16;
    int X(int units) const { return (units * char_width + 2) / 4; }
    int Y(int units) const { return (units * char_height + 4) / 8; }
    QPoint Point(int x, int y) const { return QPoint(X(x), Y(y)); }
    QSize Size(int cx, int cy) const { return QSize(X(cx), Y(cy)); }
    QRect Place(int x, int y, int cx, int cy) const { return QRect(Point(x, y), Size(cx, cy)); }
};

// The font the template names, at its point size on this screen; null without a face.
FontHandle MakeDialogFont(const DialogTemplate* source);
// The units of the font (null: the system font).
DialogUnits DialogUnitsOf(FontHandle font);

} // namespace platform
