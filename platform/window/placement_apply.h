// Inside platform/ only: how a window's rectangle is read, asked for and applied.
#pragma once

#include "platform/window/placement.h"
#include "platform/window/window_record.h"

#include <QMargins>
#include <QPoint>

namespace platform {

// The window's rectangle now: a top-level window's with its frame (or its icon's while
// minimised) in screen pixels; a control's in its parent's client area.
Rect CurrentRect(Window* window);
// Runs the hooks for the change (WM_WINDOWPOSCHANGING, then WM_NCCALCSIZE when the
// change carries SWP_FRAMECHANGED) and answers the rectangle to take.
Rect AskPlacement(Window* window, WindowPos& position, Rect before);
// Gives the window the rectangle (minimised: the icon moves, the normal window keeps a
// new size for its restoring).
void ApplyRect(Window* window, Rect rect, unsigned flags);
void ApplyZOrder(Window* window, int insert_after);
// A move the desktop made (the user dragged the title bar): asked after the fact, and the
// window goes where the hooks say.
void AskAfterDesktopMove(Window* window, QPoint old_position, QPoint new_position);

// The frame the desktop draws around a top-level window: measured on a decorated window,
// and the last measure for one not decorated yet (or for null).
QMargins FrameMargins(const QWidget* frame);
int MenuBarMetric();
void SetStaysOnTop(QWidget* widget, bool on);
bool StaysOnTop(const QWidget* widget);

Rect MakeRect(int left, int top, int width, int height);
inline int Width(const Rect& rect) {
    return rect.right - rect.left;
}
inline int Height(const Rect& rect) {
    return rect.bottom - rect.top;
}

} // namespace platform
