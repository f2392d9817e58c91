/*
 * Checks the drawing layer on real Qt surfaces. One test paints an icon frame into a QImage
 * through a context built on a painter and compares the pixels, one collects calls that must be
 * refused, and one colours a QLabel from a context's background colour. The first two share a rule
 * about lifetimes: an object selected into a context cannot be deleted, so it is first replaced,
 * or its context deleted. Success shows as 1 or a handle, refusal as 0 or null.
 */
#include "platform/draw/draw_context.h"
#include "platform/draw/draw_objects.h"
#include "platform/draw/draw_qt.h"
#include "platform/draw/draw_records.h"
#include "platform/draw/draw_shapes.h"
#include "platform/window/qt_bridge.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

using namespace platform;

constexpr ColorRef kGrey = RGB(192, 192, 192);
constexpr ColorRef kBlack = RGB(0, 0, 0);

ColorRef PixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue()));
}

// Red and blue both change from one column to the next, green and blue from one row to the next,
// so a shift by one pixel shows. With x and y at most 31 the products stay within a byte:
// Pattern(3, 2) is (24, 16, 255).
QRgb Pattern(int x, int y) {
    return qRgb(x * 8, y * 8, (x + y) % 2 ? 255 : 0);
}

// The icon frame of the About box for a 32 x 32 icon: a grey square of 70 x 70, a black
// one-pixel frame spanning 66 x 66, and the icon doubled into the frame's inside.
TEST(DrawTest, IconFrameIsDrawnPixelExact) {
    const int cx = 32, cy = 32, w = 2 * cx + 6, h = 2 * cy + 6;
    QImage button(w, h, QImage::Format_RGB32);
    button.fill(Qt::white);
    QPainter painter(&button);
    DCHandle dc = BeginPaintDC(&painter);

    DCHandle memory = CreateCompatibleDC(dc);
    BitmapHandle bitmap = CreateCompatibleBitmap(dc, w, h);
    BitmapHandle old_bitmap = SelectObject(memory, bitmap);
    PenHandle grey_pen = CreatePen(PS_SOLID, 1, kGrey);
    PenHandle black_pen = CreatePen(PS_SOLID, 1, kBlack);
    BrushHandle grey_brush = CreateSolidBrush(kGrey);
    PenHandle old_pen = SelectObject(dc, grey_pen);
    BrushHandle old_brush = SelectObject(dc, grey_brush);
    EXPECT_EQ(Rectangle(dc, 0, 0, w, h), 1);
    SelectObject(dc, black_pen);
    // Right and bottom are exclusive: 66 puts the last black line at 65 and leaves 66 to 69 grey.
    // The grey brush is still selected, so the inside is filled grey again.
    EXPECT_EQ(Rectangle(dc, 0, 0, 2 * cx + 2, 2 * cy + 2), 1);

    // The icon: a pattern in which every pixel differs from its neighbours, its last
    // column transparent, so the memory bitmap's black shows there.
    QImage picture(cx, cy, QImage::Format_ARGB32);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            picture.setPixel(x, y, x == cx - 1 ? qRgba(0, 0, 0, 0) : Pattern(x, y));
    // The transparent column is x = 31, which the doubling below spreads over columns 62 and 63 of
    // the icon area.
    const Icon icon{QPixmap::fromImage(picture)};
    EXPECT_EQ(DrawIcon(memory, 0, 0, &icon), 1);
    // Each source pixel must become a plain 2 x 2 block, with no smoothing. Starting at 1,1 the 64
    // x 64 result ends at 64,64, just inside the frame.
    EXPECT_EQ(StretchBlt(dc, 1, 1, 2 * cx, 2 * cy, memory, 0, 0, cx, cy, SRCCOPY), 1);

    // SelectObject returns the object it replaces, here the black pen selected last. Everything is
    // put back before the deletions, which would otherwise fail.
    EXPECT_EQ(SelectObject(dc, old_pen), black_pen);
    EXPECT_EQ(SelectObject(dc, old_brush), grey_brush);
    EXPECT_EQ(SelectObject(memory, old_bitmap), bitmap);
    for (PenHandle pen : {grey_pen, black_pen})
        EXPECT_EQ(DeleteObject(pen), 1);
    EXPECT_EQ(DeleteObject(grey_brush), 1);
    EXPECT_EQ(DeleteObject(bitmap), 1);
    EXPECT_EQ(DeleteDC(memory), 1);
    EndPaintDC(dc);
    painter.end();

    for (int i = 0; i < 2 * cx + 2; ++i) { // the frame, all four sides
        EXPECT_EQ(PixelAt(button, i, 0), kBlack);
        EXPECT_EQ(PixelAt(button, i, 2 * cy + 1), kBlack);
        EXPECT_EQ(PixelAt(button, 0, i), kBlack);
        EXPECT_EQ(PixelAt(button, 2 * cx + 1, i), kBlack);
    }
    for (int i = 0; i < h; ++i) { // the grey margin right and below
        for (int m = 2 * cx + 2; m < w; ++m) {
            EXPECT_EQ(PixelAt(button, m, i), kGrey);
            EXPECT_EQ(PixelAt(button, i, m), kGrey);
        }
    }
    for (int y = 0; y < 2 * cy; ++y)
        for (int x = 0; x < 2 * cx; ++x)
            ASSERT_EQ(button.pixel(1 + x, 1 + y),
                      x / 2 == cx - 1 ? qRgb(0, 0, 0) : Pattern(x / 2, y / 2))
                << x << "," << y;
}

// A context that has nothing to draw on says so, and objects in use are kept.
TEST(DrawTest, RefusalsLeaveEverythingAsItWas) {
    DCHandle window = GetDC(nullptr);
    EXPECT_EQ(Rectangle(window, 0, 0, 10, 10), 0);
    // A new memory context can be drawn on only after a real bitmap is selected into it.
    DCHandle memory = CreateCompatibleDC(window);
    EXPECT_EQ(Rectangle(memory, 0, 0, 10, 10), 0); // only its one-pixel stock bitmap
    BitmapHandle bitmap = CreateCompatibleBitmap(window, 4, 4);
    // Only the memory context takes a bitmap. The refused call leaves the bitmap free for the next
    // selection.
    EXPECT_EQ(SelectObject(window, bitmap), nullptr);
    BitmapHandle stock = SelectObject(memory, bitmap);
    EXPECT_EQ(bitmap->image.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(DeleteObject(bitmap), 0);
    // The stock bitmap is refused even though it is no longer selected.
    EXPECT_EQ(DeleteObject(stock), 0);
    EXPECT_EQ(Rectangle(memory, 2, 2, 2, 5), 0); // empty
    // Three copies, each with one thing wrong: no surface to draw on, an operation code of 0, no
    // surface to read from.
    EXPECT_EQ(StretchBlt(window, 0, 0, 4, 4, memory, 0, 0, 4, 4, SRCCOPY), 0);
    EXPECT_EQ(StretchBlt(memory, 0, 0, 4, 4, memory, 0, 0, 4, 4, 0), 0);
    EXPECT_EQ(StretchBlt(memory, 0, 0, 4, 4, window, 0, 0, 4, 4, SRCCOPY), 0);
    EXPECT_EQ(CreatePen(1, 1, kBlack), nullptr);
    EXPECT_EQ(DrawIcon(memory, 0, 0, nullptr), 0);
    EXPECT_EQ(CreateCompatibleBitmap(window, 0, 4), nullptr);
    // GetDC pairs with ReleaseDC and CreateCompatibleDC with DeleteDC; crossing the pairs fails
    // and leaves both contexts usable.
    EXPECT_EQ(ReleaseDC(nullptr, memory), 0);
    EXPECT_EQ(DeleteDC(window), 0);
    EXPECT_EQ(SetBkColor(window, kGrey), RGB(255, 255, 255));
    EXPECT_EQ(GetBkColor(window), kGrey);
    // Deleting the context lets go of its selected bitmap, so the deletion refused earlier now
    // works.
    EXPECT_EQ(DeleteDC(memory), 1);
    EXPECT_EQ(DeleteObject(bitmap), 1);
    EXPECT_EQ(ReleaseDC(nullptr, window), 1);
}

// A control colour answer colours the control; no answer gives back the defaults.
TEST(DrawTest, ControlColoursFollowTheAnswer) {
    QLabel label("Disk Space:");
    const QColor standard = label.palette().color(QPalette::Window);
    DCHandle dc = GetDC(nullptr);
    SetBkColor(dc, kGrey);
    BrushHandle grey = CreateSolidBrush(kGrey);
    ApplyControlColours(&label, dc, grey);
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_TRUE(label.autoFillBackground());
    // The palette alone does not prove anything was painted, so the label is rendered and its
    // bottom right corner read.
    const QImage shown = label.grab().toImage();
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), qRgb(192, 192, 192));
    // The context still holds the grey background here; the null brush alone brings the standard
    // colour back.
    ApplyControlColours(&label, dc, nullptr);
    EXPECT_EQ(label.palette().color(QPalette::Window), standard);
    DeleteObject(grey);
    ReleaseDC(nullptr, dc);
}

} // namespace
