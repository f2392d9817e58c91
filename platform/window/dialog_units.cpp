#include "platform/window/dialog_units.h"

#include "platform/draw/font_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstring>

namespace platform {

FontHandle MakeDialogFont(const DialogTemplate* source) {
    if (!source->font_face)
        return nullptr;
    LogFont request;
    int dpi = static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInchY() + 0.5);
    request.height = static_cast<std::int16_t>(-((source->font_points * dpi + 36) / 72));
    request.weight = FW_NORMAL;
    std::strncpy(request.face_name, source->font_face, LF_FACESIZE - 1);
    return CreateFontIndirect(&request);
}

DialogUnits DialogUnitsOf(FontHandle font) {
    QFontMetrics metrics(FontQFont(font));
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    DialogUnits units;
    units.char_width = (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    // A line of the font as labels draw it, from one line to the next (its leading
    // included): labels of several lines are laid out at eight units a line.
    const QRect room(0, 0, 10000, 10000);
    const int one =
        metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A")).height();
    const int two =
        metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A\nA")).height();
    units.char_height = std::max({metrics.height(), one, two - one});
    return units;
}

} // namespace platform
