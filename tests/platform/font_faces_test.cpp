// Faces closed once no font needs them: Qt's font cache would keep each one, its file
// mapped, until it holds 4 MB. A suite of its own, so that no other suite's fonts keep a
// face open.
#include "platform/draw/font.h"
#include "platform/draw/font_qt.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace platform;

bool FaceMapped(const char* file) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
}

FontHandle MakeFont(const char* face, int weight, int pitch_and_family) {
    LogFont request;
    request.height = -13;
    request.weight = static_cast<std::int16_t>(weight);
    request.pitch_and_family = static_cast<std::uint8_t>(pitch_and_family);
    std::strncpy(request.face_name, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&request);
}

QImage Drawn(FontHandle font) {
    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(FontQFont(font));
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Quorvane ver 1.3a 0123456789."));
    return image;
}

// The banner's face, drawn and done with, is closed; a font still in use opens its face
// again and draws and measures as it did.
TEST(FontFacesTest, FacesNoFontNeedsAreClosedAndFontsInUseDrawAsBefore) {
    FontHandle banner = MakeFont("MS Sans Serif", FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE);
    FontHandle display = MakeFont("Courier New", FW_BOLD, FIXED_PITCH | FF_MODERN);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(display, nullptr);
    Drawn(banner);
    const QImage before = Drawn(display);
    const QRect measured = QFontMetrics(FontQFont(display)).boundingRect(QStringLiteral("0."));
    EXPECT_EQ(DeleteObject(banner), 1);
    ASSERT_TRUE(FaceMapped("LiberationSans-Regular.ttf")); // kept by the cache
    ASSERT_TRUE(FaceMapped("LiberationMono-Bold.ttf"));

    CloseUnusedFaces();
    EXPECT_FALSE(FaceMapped("LiberationSans-Regular.ttf"));
    EXPECT_EQ(Drawn(display), before);
    EXPECT_EQ(QFontMetrics(FontQFont(display)).boundingRect(QStringLiteral("0.")), measured);
    EXPECT_TRUE(FaceMapped("LiberationMono-Bold.ttf"));
    EXPECT_EQ(DeleteObject(display), 1);
}

} // namespace
