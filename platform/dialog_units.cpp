/*
 * Creates a dialog template's font and measures the average character size that dialog units are
 * based on.
 */
#include "platform/dialog_units.h"

#include "platform/font_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cstring>

namespace platform {

FontHandle MakeDialogFont(const DialogTemplate* source) {
    if (!source->font_face)
        return nullptr;
    LogFont request;
    int dpi = static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInchY() + 0.5);
    // Points become pixels, rounded by the added 36: 8 points at 96 dpi give 804 / 72 = 11, stored
    // as -11.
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
    // 52 letters over 26 is twice the average width, halved with rounding: 330 pixels give 12,
    // then 6.
    units.char_width = (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    units.char_height = metrics.height();
    return units;
}

} // namespace platform
