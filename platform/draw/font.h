// Fonts made from a font request record. The record keeps the face name asked for
// ("MS Sans Serif", "Courier New", "Helv"); fontconfig picks the real font, and all that is
// measured afterwards (font_metrics.h) comes from the font actually made.
#pragma once

#include <cstdint>

namespace platform {

enum : int { LF_FACESIZE = 32 };

enum : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };
enum : std::uint8_t {
    ANSI_CHARSET = 0,
    OUT_DEFAULT_PRECIS = 0,
    OUT_TT_PRECIS = 4,
    CLIP_DEFAULT_PRECIS = 0,
    CLIP_TT_ALWAYS = 0x20,
    DEFAULT_QUALITY = 0,
    NONANTIALIASED_QUALITY = 3,
    ANTIALIASED_QUALITY = 4,
    // Pitch in the low two bits, family in the high nibble of pitch_and_family.
    DEFAULT_PITCH = 0,
    FIXED_PITCH = 1,
    VARIABLE_PITCH = 2,
    FF_DONTCARE = 0x00,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30,
    FF_SCRIPT = 0x40,
    FF_DECORATIVE = 0x50,
};

// A font request. height < 0: a character height in pixels (the em, without internal
// leading); height > 0: a cell height in pixels; 0: the system font's size. width 0: the
// face's own proportions, otherwise the average character width wanted. Escapement,
// orientation, character set and clip precision are kept with the font but change nothing
// on this platform: text is not drawn rotated, and every font shows the ANSI characters.
struct LogFont {
    std::int16_t height = 0;
    std::int16_t width = 0;
    std::int16_t escapement = 0;
    std::int16_t orientation = 0;
    std::int16_t weight = FW_DONTCARE;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strike_out = 0;
    std::uint8_t char_set = ANSI_CHARSET;
    std::uint8_t out_precision = OUT_DEFAULT_PRECIS;
    std::uint8_t clip_precision = CLIP_DEFAULT_PRECIS;
    std::uint8_t quality = DEFAULT_QUALITY;
    std::uint8_t pitch_and_family = DEFAULT_PITCH | FF_DONTCARE;
    char face_name[LF_FACESIZE] = {}; // zero-terminated; empty: any face
};

struct Font;
using FontHandle = Font*; // null: no font

// Makes a font from the request; null only when there is no GUI application to make
// fonts with.
FontHandle CreateFontIndirect(const LogFont* request);
// Releases a font; 0 (nothing released) for no font, a stock font or a font still
// selected into a device context.
int DeleteObject(FontHandle font);

// The font every device context holds until another is selected, and the one controls
// keep when they are given no font: the desktop's default font.
FontHandle SystemFont();

// Empties Qt's font cache, which otherwise keeps every face it has opened (its file mapped,
// FreeType's state for it) until it holds 4 MB. A face no font in use needs is closed; the
// fonts in use open theirs again when next measured or drawn. For the moment one window's
// fonts are done with and the next one's are not made yet.
void CloseUnusedFaces();

} // namespace platform
