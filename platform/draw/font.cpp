#include "platform/draw/font.h"

#include "platform/draw/draw_records.h"
#include "platform/draw/font_qt.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

QFont::StyleHint StyleHintOf(std::uint8_t pitch_and_family) {
    if ((pitch_and_family & 0x3) == FIXED_PITCH)
        return QFont::Monospace;
    switch (pitch_and_family & 0xF0) {
    case FF_ROMAN:
        return QFont::Serif;
    case FF_SWISS:
        return QFont::SansSerif;
    case FF_MODERN:
        return QFont::Monospace;
    case FF_SCRIPT:
        return QFont::Cursive;
    case FF_DECORATIVE:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

QFont::StyleStrategy StrategyOf(const LogFont& request) {
    int strategy = QFont::PreferDefault;
    if (request.out_precision == OUT_TT_PRECIS)
        strategy |= QFont::PreferOutline;
    if (request.quality == NONANTIALIASED_QUALITY)
        strategy |= QFont::NoAntialias;
    else if (request.quality == ANTIALIASED_QUALITY)
        strategy |= QFont::PreferAntialias;
    return static_cast<QFont::StyleStrategy>(strategy);
}

// A positive height asks for the cell (ascent + descent): the largest font whose cell
// does not exceed it.
int PixelSizeForCell(QFont font, int cell) {
    font.setPixelSize(cell);
    const int measured = std::max(1, QFontMetrics(font).height());
    int pixels = std::max(1, cell * cell / measured);
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cell)
        font.setPixelSize(--pixels);
    return pixels;
}

// The keypad's and most templates' sans-serif face is drawn with a face of like metrics
// where the desktop has one, rather than its wider default sans-serif face, so captions
// such as "&Program" fit their buttons. ("Helv" keeps the default: the About box's labels
// are laid out for its wider letters.)
void SubstituteOldFaces() {
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
}

QFont MakeQFont(const LogFont& request) {
    SubstituteOldFaces();
    QFont font;
    const auto face_length =
        static_cast<qsizetype>(strnlen(request.face_name, sizeof request.face_name));
    if (face_length > 0)
        font.setFamily(QString::fromLatin1(request.face_name, face_length));
    font.setStyleHint(StyleHintOf(request.pitch_and_family), StrategyOf(request));
    font.setFixedPitch((request.pitch_and_family & 0x3) == FIXED_PITCH);
    font.setWeight(static_cast<QFont::Weight>(
        request.weight <= 0 ? FW_NORMAL : std::min<int>(request.weight, 1000)));
    font.setItalic(request.italic != 0);
    font.setUnderline(request.underline != 0);
    font.setStrikeOut(request.strike_out != 0);
    if (request.height < 0)
        font.setPixelSize(-request.height);
    else if (request.height > 0)
        font.setPixelSize(PixelSizeForCell(font, request.height));
    else
        font.setPixelSize(QFontInfo(QGuiApplication::font()).pixelSize());
    if (request.width > 0) {
        const int natural = std::max(1, QFontMetrics(font).averageCharWidth());
        font.setStretch(std::clamp(request.width * 100 / natural, 1, 4000));
    }
    return font;
}

int HasGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

FontHandle CreateFontIndirect(const LogFont* request) {
    if (!request || !HasGuiApplication())
        return nullptr;
    auto* font = new Font;
    font->font = MakeQFont(*request);
    font->request = *request;
    return font;
}

int DeleteObject(FontHandle font) {
    if (!font || font->stock || font->selections > 0)
        return 0;
    delete font;
    return 1;
}

FontHandle SystemFont() {
    static Font system_font;
    if (!system_font.stock && HasGuiApplication()) {
        system_font.font = QGuiApplication::font();
        system_font.stock = 1;
    }
    return &system_font;
}

void CloseUnusedFaces() {
    if (HasGuiApplication())
        QFont::cleanup(); // the cache is made anew when next asked for
}

QFont FontQFont(FontHandle font) {
    return font ? font->font : QGuiApplication::font();
}

} // namespace platform
