/*
 * Creates and frees device contexts and selects objects into them. A new context starts with the
 * system font and stock objects, and each slot it fills adds one to that object's selection count.
 * Selecting moves the count from the old object to the new, and freeing the context takes it back,
 * which is what lets DeleteObject tell whether an object is in use.
 */
#include "platform/draw/draw_context.h"

#include "platform/draw/detail/draw_stock.h"
#include "platform/draw/draw_records.h"

namespace platform {

namespace {

DCHandle NewContext(DeviceKind kind) {
    auto* dc = new DeviceContext;
    dc->kind = kind;
    dc->font = SystemFont();
    dc->pen = StockBlackPen();
    dc->brush = StockWhiteBrush();
    // Only memory contexts have a bitmap; in the others the slot stays null.
    dc->bitmap = kind == DeviceKind::Memory ? StockBitmap() : nullptr;
    ++dc->font->selections;
    ++dc->pen->selections;
    ++dc->brush->selections;
    if (dc->bitmap)
        ++dc->bitmap->selections;
    return dc;
}

// The slot must already hold an object, since its count is lowered unchecked. Selecting the object
// already held leaves its count as it was.
template <typename Object> Object* Swap(Object*& slot, Object* object) {
    Object* previous = slot;
    --previous->selections;
    ++object->selections;
    slot = object;
    return previous;
}

} // namespace

DCHandle GetDC(WindowHandle) {
    return NewContext(DeviceKind::Measuring);
}

DCHandle CreateCompatibleDC(DCHandle) {
    return NewContext(DeviceKind::Memory);
}

DCHandle NewPaintingContext(QPainter* painter) {
    DCHandle dc = NewContext(DeviceKind::Painting);
    dc->painter = painter;
    return dc;
}

// Only the counts are lowered; the objects themselves live on and remain to be deleted separately.
void FreeContext(DCHandle dc) {
    --dc->font->selections;
    --dc->pen->selections;
    --dc->brush->selections;
    if (dc->bitmap)
        --dc->bitmap->selections;
    delete dc;
}

int ReleaseDC(WindowHandle, DCHandle dc) {
    // Refuses memory and painting contexts, which end through DeleteDC and EndPaintDC.
    if (!dc || dc->kind != DeviceKind::Measuring)
        return 0;
    FreeContext(dc);
    return 1;
}

int DeleteDC(DCHandle dc) {
    if (!dc || dc->kind != DeviceKind::Memory)
        return 0;
    FreeContext(dc);
    return 1;
}

BitmapHandle CreateCompatibleBitmap(DCHandle, int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    auto* bitmap = new Bitmap;
    bitmap->image = QImage(width, height, QImage::Format_RGB32);
    // QImage comes out null when its pixels cannot be allocated.
    if (bitmap->image.isNull()) {
        delete bitmap;
        return nullptr;
    }
    // A new QImage's pixels are uninitialised until filled.
    bitmap->image.fill(Qt::black);
    return bitmap;
}

FontHandle SelectObject(DCHandle dc, FontHandle font) {
    return dc && font ? Swap(dc->font, font) : nullptr;
}
PenHandle SelectObject(DCHandle dc, PenHandle pen) {
    return dc && pen ? Swap(dc->pen, pen) : nullptr;
}
BrushHandle SelectObject(DCHandle dc, BrushHandle brush) {
    return dc && brush ? Swap(dc->brush, brush) : nullptr;
}
BitmapHandle SelectObject(DCHandle dc, BitmapHandle bitmap) {
    // The kind check also keeps Swap away from a null bitmap slot.
    if (!dc || !bitmap || dc->kind != DeviceKind::Memory)
        return nullptr;
    return Swap(dc->bitmap, bitmap);
}

ColorRef SetBkColor(DCHandle dc, ColorRef color) {
    if (!dc)
        return 0;
    const ColorRef previous = dc->background;
    dc->background = color;
    return previous;
}

ColorRef GetBkColor(DCHandle dc) {
    return dc ? dc->background : 0;
}

} // namespace platform
