#include "platform/draw/font.h"
#include "platform/draw/font_metrics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace platform;

LogFont Request(const char* face, int height, int weight, int italic, int pitch_and_family) {
    LogFont request;
    request.height = static_cast<std::int16_t>(height);
    request.weight = static_cast<std::int16_t>(weight);
    request.italic = static_cast<std::uint8_t>(italic);
    request.out_precision = OUT_TT_PRECIS;
    request.clip_precision = CLIP_TT_ALWAYS;
    request.pitch_and_family = static_cast<std::uint8_t>(pitch_and_family);
    std::strncpy(request.face_name, face, LF_FACESIZE - 1);
    return request;
}

struct Measured {
    TextMetrics metrics;
    char face[80] = {};
};

Measured Measure(const LogFont& request) {
    Measured measured;
    DCHandle dc = GetDC(nullptr);
    FontHandle font = CreateFontIndirect(&request);
    EXPECT_NE(font, nullptr);
    FontHandle previous = SelectObject(dc, font);
    EXPECT_EQ(GetTextMetrics(dc, &measured.metrics), 1);
    EXPECT_GT(GetTextFace(dc, sizeof measured.face, measured.face), 0);
    SelectObject(dc, previous);
    EXPECT_EQ(DeleteObject(font), 1);
    ReleaseDC(nullptr, dc);
    return measured;
}

// The display font: "Courier New" is made as its metric twin, so a character height of n
// pixels gives the face's average width of 0.6 n, whatever the weight or slant.
TEST(FontTest, CourierNewKeepsItsMetrics) {
    struct Case {
        int height, weight, italic;
    };
    for (const Case c :
         {Case{-11, 700, 0}, Case{-13, 700, 0}, Case{-16, 400, 1}, Case{-32, 700, 1}}) {
        SCOPED_TRACE(c.height);
        const Measured m =
            Measure(Request("Courier New", c.height, c.weight, c.italic, FIXED_PITCH | FF_MODERN));
        EXPECT_STREQ(m.face, "Liberation Mono");
        EXPECT_EQ(m.metrics.ave_char_width, (-c.height * 6 + 5) / 10);
        EXPECT_EQ(m.metrics.max_char_width, m.metrics.ave_char_width);
        EXPECT_EQ(m.metrics.weight, c.weight);
        EXPECT_EQ(m.metrics.italic, c.italic);
        // The cell holds the character height and the face's internal leading.
        EXPECT_EQ(m.metrics.height, m.metrics.ascent + m.metrics.descent);
        EXPECT_GT(m.metrics.height, -c.height);
        EXPECT_LE(m.metrics.height, -c.height * 6 / 5 + 1);
    }
}

// Faces the desktop does not have are made as a font it has, and the face reported is
// that font's, as the settings must remember it.
TEST(FontTest, MissingFacesReportTheFontMade) {
    for (const char* face : {"MS Sans Serif", "Helv"}) {
        SCOPED_TRACE(face);
        const Measured m = Measure(Request(face, -11, 700, 0, DEFAULT_PITCH | FF_DONTCARE));
        EXPECT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(m.face)));
        EXPECT_GT(m.metrics.ave_char_width, 0);
        EXPECT_EQ(m.metrics.weight, 700);
    }
}

// A positive height is the whole cell: the largest font whose cell fits.
TEST(FontTest, PositiveHeightIsTheCell) {
    for (int cell : {12, 15, 20, 37}) {
        SCOPED_TRACE(cell);
        const Measured m = Measure(Request("Courier New", cell, 400, 0, FIXED_PITCH));
        EXPECT_LE(m.metrics.height, cell);
        EXPECT_GE(m.metrics.height, cell - 1);
    }
}

TEST(FontTest, WidthAsksForTheAverageWidth) {
    LogFont request = Request("Courier New", -13, 400, 0, FIXED_PITCH);
    request.width = 12;
    EXPECT_NEAR(Measure(request).metrics.ave_char_width, 12, 1);
}

TEST(FontTest, NamesAreCutToTheBuffer) {
    DCHandle dc = GetDC(nullptr);
    LogFont request = Request("Courier New", -13, 400, 0, FIXED_PITCH);
    FontHandle font = CreateFontIndirect(&request);
    FontHandle previous = SelectObject(dc, font);
    char face[6] = "xxxxx";
    EXPECT_EQ(GetTextFace(dc, 6, face), 5);
    EXPECT_STREQ(face, "Liber");
    EXPECT_EQ(GetTextFace(dc, 0, face), 0);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
}

// A font is never released while a context still measures with it, and the system font
// never.
TEST(FontTest, SelectedAndStockFontsAreNotReleased) {
    DCHandle dc = GetDC(nullptr);
    LogFont request = Request("Courier New", -13, 400, 0, FIXED_PITCH);
    FontHandle font = CreateFontIndirect(&request);
    FontHandle previous = SelectObject(dc, font);
    EXPECT_EQ(previous, SystemFont());
    EXPECT_EQ(DeleteObject(font), 0);
    EXPECT_EQ(SelectObject(dc, previous), font);
    EXPECT_EQ(DeleteObject(SystemFont()), 0);
    EXPECT_EQ(DeleteObject(font), 1);
    EXPECT_EQ(DeleteObject(FontHandle{}), 0);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
}

TEST(FontTest, ScreenResolutionFollowsTheScreen) {
    DCHandle dc = GetDC(nullptr);
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), std::lround(screen->logicalDotsPerInchY()));
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), std::lround(screen->logicalDotsPerInchX()));
    EXPECT_EQ(GetDeviceCaps(dc, 0), 0);
    ReleaseDC(nullptr, dc);
}

} // namespace
