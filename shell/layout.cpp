// Layout arithmetic. Products are formed in int, so a large font on a dense screen cannot
// wrap a 16-bit intermediate into a negative size; every result that fits 16 bits is the
// same as 16-bit arithmetic gives.
#include "shell/layout.h"

namespace shell {

static std::int16_t Pixels(int value) {
    return static_cast<std::int16_t>(value);
}

LayoutUnits MeasureLayoutUnits(int button_average_width, int button_height,
                               int display_average_width) {
    int button_x = button_average_width * 11 / 10;
    int display_x = display_average_width * 11 / 10;
    return LayoutUnits{Pixels(display_x > button_x ? display_x : button_x), Pixels(button_height)};
}

std::int16_t ExtraWidth(int precision) {
    return Pixels(precision >= 8 && precision <= 15 ? 4 * (precision - 8) : 0);
}

WindowSize LayoutWindowSize(LayoutForm form, LayoutUnits units, int extra_width, int caption_height,
                            int menu_height) {
    int x = units.x;
    int e = extra_width;
    int width = form == LayoutForm::Full ? (321 * x + 7 * x * e / 2) / 4 : (253 + 3 * e) * x / 4;
    int height = caption_height + 143 * units.y / 8 + menu_height;
    return WindowSize{Pixels(width), Pixels(height)};
}

// A control's left edge and width in layout units: the columns move right and the
// controls widen with the extra width e, the memory and Fn1-Fn4 columns by e, the digit
// columns and Fn5-Fn11 by a third of e each, and the display by e.
struct ColumnPlace {
    int left;
    int width;
};

static ColumnPlace Column(const LayoutEntry& entry, LayoutForm form, int e) {
    int w = entry.width;
    int a = 35 * e / 60;
    int b = 30 * e / 65;
    int c = e / 3;
    int d = 7 * e / 3;
    int f = 8 * e / 3;
    bool wide = w == 65; // memory buttons and Fn1 to Fn4 among the 30-wide ones
    bool display = entry.command == kDisplayControl;
    int x = form == LayoutForm::Full ? entry.full_x : entry.compact_x;
    switch (x) {
    case 0:
        return {5, w + (wide ? e : b)};
    case 35:
        return {a + 40, w + b};
    case 70:
        return {e + 75, w + (wide ? e : b)};
    case 105:
        return {a + e + 110, w + b};
    case 140:
        return {2 * e + 145, w + (display ? e : c)};
    }
    if (form == LayoutForm::Full) {
        switch (x) {
        case 210:
            return {d + 215, w + (display ? e : c)};
        case 245:
            return {f + 250, w + c};
        case 280:
            return {3 * e + 285, w + c};
        }
    } else {
        switch (x) {
        case 175:
            return {d + 180, w + c};
        case 210:
            return {f + 215, w + c};
        }
    }
    return {x + 5, w}; // no column of the table: the template's own place
}

bool PlaceControl(int index, LayoutForm form, LayoutUnits units, int extra_width,
                  ControlPlace& place) {
    if (index < 0 || index >= kLayoutControlCount) {
        return false;
    }
    const LayoutEntry& entry = kLayoutTable[index];
    if (form == LayoutForm::Compact && entry.compact_x == kNoCompactPlace) {
        return false;
    }
    ColumnPlace column = Column(entry, form, extra_width);
    int rows = entry.command == kDisplayControl ? 53 : 14;
    place.left = Pixels(column.left * units.x / 4);
    place.top = Pixels(entry.y * units.y / 8);
    place.width = Pixels(column.width * units.x / 4);
    place.height = Pixels(rows * units.y / 8);
    return true;
}

std::int16_t FontRequestHeight(int points, int dpi) {
    return Pixels(-((points * dpi + dpi / 2) / 72));
}

} // namespace shell
