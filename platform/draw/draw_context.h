// Device contexts: what fonts are measured with and what is drawn on. A window's context
// (GetDC) measures and selects; drawing happens on the context a window is painted with
// (its owner-draw request) and on memory contexts, which draw into the bitmap selected
// into them.
#pragma once

#include "platform/base/window_types.h"
#include "platform/draw/draw_objects.h"
#include "platform/draw/font.h"

namespace platform {

struct DeviceContext;
using DCHandle = DeviceContext*; // null: no context

// A context of the window (null: of the screen) to select fonts into and measure them.
DCHandle GetDC(WindowHandle window);
int ReleaseDC(WindowHandle window, DCHandle dc);

// A memory context like dc (null: like the screen), holding a one-pixel stock bitmap
// until a bitmap is selected into it.
DCHandle CreateCompatibleDC(DCHandle dc);
// Releases a memory context; the objects selected into it are set free again.
int DeleteDC(DCHandle dc);

// A bitmap of width x height pixels that a memory context like dc can draw into; its
// pixels start black. Null for an empty size.
BitmapHandle CreateCompatibleBitmap(DCHandle dc, int width, int height);

// Each selects the object into the context and returns the one it replaces (null, and
// nothing changed, for a null context or object). A bitmap selects only into a memory
// context.
FontHandle SelectObject(DCHandle dc, FontHandle font);
PenHandle SelectObject(DCHandle dc, PenHandle pen);
BrushHandle SelectObject(DCHandle dc, BrushHandle brush);
BitmapHandle SelectObject(DCHandle dc, BitmapHandle bitmap);

// The colour behind text and the control colours' background; returns the previous one.
ColorRef SetBkColor(DCHandle dc, ColorRef color);
ColorRef GetBkColor(DCHandle dc);

} // namespace platform
