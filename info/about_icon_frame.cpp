/*
 * Draws the icon at its normal size into a memory bitmap, stretches it to double size onto the
 * button's own context, then resizes the button to the painted area. The pens, brush and bitmap
 * live for one call only.
 */
#include "info/about_icon_frame.h"

#include "info/about_grey.h"
#include "platform/draw/draw_shapes.h"
#include "platform/window/placement.h"

namespace info {

using namespace platform;

void DrawIconFrame(const DrawItem& item, IconHandle icon) {
    DCHandle dc = item.dc;
    int cx = GetSystemMetrics(SM_CXICON);
    int cy = GetSystemMetrics(SM_CYICON);
    int width = 2 * cx + 6;
    int height = 2 * cy + 6;

    DCHandle memory = CreateCompatibleDC(dc);
    BitmapHandle bitmap = CreateCompatibleBitmap(dc, width, height);
    BitmapHandle old_bitmap = SelectObject(memory, bitmap);
    PenHandle grey_pen = CreatePen(PS_SOLID, 1, kAboutGrey);
    PenHandle black_pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    BrushHandle grey_brush = CreateSolidBrush(kAboutGrey);

    // A grey square, then the black frame around a grey inside.
    PenHandle old_pen = SelectObject(dc, grey_pen);
    BrushHandle old_brush = SelectObject(dc, grey_brush);
    Rectangle(dc, 0, 0, width, height);
    SelectObject(dc, black_pen);
    // Rectangle leaves out its right and bottom edges: for 32-pixel icons the black line runs on
    // pixels 0 and 65, round the 64 x 64 image placed at 1, 1. Pixels 66 to 69 stay grey.
    Rectangle(dc, 0, 0, 2 * cx + 2, 2 * cy + 2);

    // The icon's transparent pixels show the frame's grey, not the new bitmap's black.
    PenHandle old_memory_pen = SelectObject(memory, grey_pen);
    BrushHandle old_memory_brush = SelectObject(memory, grey_brush);
    Rectangle(memory, 0, 0, cx, cy);
    DrawIcon(memory, 0, 0, icon);
    StretchBlt(dc, 1, 1, 2 * cx, 2 * cy, memory, 0, 0, cx, cy, SRCCOPY);

    SetWindowPos(item.item, HWND_TOP, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);

    // The old objects go back first, because GDI does not delete a pen, brush or bitmap properly
    // while a context holds it.
    SelectObject(memory, old_memory_pen);
    SelectObject(memory, old_memory_brush);
    SelectObject(memory, old_bitmap);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(grey_pen);
    DeleteObject(black_pen);
    DeleteObject(grey_brush);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

} // namespace info
