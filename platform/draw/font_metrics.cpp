/*
 * Answers questions about the font a context holds and about the primary screen; a missing context
 * gets 0. The font figures are measured anew at each call, so they follow whatever font is
 * selected at that moment.
 */
#include "platform/draw/font_metrics.h"

#include "platform/draw/draw_records.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

int GetTextMetrics(DCHandle dc, TextMetrics* metrics) {
    if (!dc || !metrics)
        return 0;
    const QFont& font = dc->font->font;
    const QFontMetrics measured(font);
    // QFontInfo tells of the font the system matched, whose weight or slant can differ from the
    // one requested.
    const QFontInfo made(font);
    metrics->ascent = measured.ascent();
    metrics->descent = measured.descent();
    metrics->height = measured.height();
    metrics->ave_char_width = measured.averageCharWidth();
    metrics->max_char_width = measured.maxWidth();
    metrics->weight = made.weight();
    metrics->italic = made.italic() ? 1 : 0;
    return 1;
}

int GetTextFace(DCHandle dc, int count, char* face) {
    if (!dc || !face || count <= 0)
        return 0;
    const QByteArray name = QFontInfo(dc->font->font).family().toLatin1();
    // One byte is held back for the terminator: with count 5, "Courier" gives "Cour" and the
    // answer 4.
    const int copied = std::min<int>(count - 1, static_cast<int>(name.size()));
    std::memcpy(face, name.constData(), static_cast<std::size_t>(copied));
    face[copied] = '\0';
    return copied;
}

int GetDeviceCaps(DCHandle dc, int index) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!dc || !screen)
        return 0;
    switch (index) {
    case LOGPIXELSX:
        // Qt gives a fraction, rounded to the nearest: 96.6 becomes 97, where a plain cast would
        // give 96.
        return static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
    case LOGPIXELSY:
        return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    default:
        return 0;
    }
}

} // namespace platform
