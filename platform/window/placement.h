// Where windows stand: rectangles in 16-bit screen pixels, moves, sizes and z-order, and
// the system's sizes. Before every change of position, size or z-order the window's
// procedure gets WM_WINDOWPOSCHANGING with the proposed change, which it may alter; when
// the change then carries SWP_FRAMECHANGED, WM_NCCALCSIZE follows with the proposed and
// the previous rectangle, and the window takes the proposed rectangle as the procedure
// leaves it. Dragging an icon is asked the same way when it is dropped; a move the
// desktop's window manager makes (dragging the title bar) is asked right after it, and
// the window goes where the hooks then say.
//
// A minimised window is a 36 x 36 icon window on the desktop: its rectangle is then the
// icon's, it can be dragged (WM_QUERYDRAGICON names the icon shown while dragging), and a
// double-click restores it.
#pragma once

#include "platform/base/window_types.h"

#include <cstdint>

namespace platform {

// The numbers of these, of HWND_ and of SM_ are the old platform's.
enum : unsigned {
    SWP_NOSIZE = 0x0001,
    SWP_NOMOVE = 0x0002,
    SWP_NOZORDER = 0x0004,
    SWP_NOACTIVATE = 0x0010,
    SWP_FRAMECHANGED = 0x0020,
    SWP_SHOWWINDOW = 0x0040,
    SWP_HIDEWINDOW = 0x0080,
};

// Where SetWindowPos puts the window in the z-order (unless SWP_NOZORDER).
enum : int { HWND_TOP = 0, HWND_BOTTOM = 1, HWND_TOPMOST = -1, HWND_NOTOPMOST = -2 };

// The proposed change, as WM_WINDOWPOSCHANGING sees it. x, y: top-left corner (screen
// pixels for top-level windows, parent's client area for controls); cx, cy: size.
struct WindowPos {
    WindowHandle window = nullptr;
    int insert_after = HWND_TOP;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    unsigned flags = 0;
};

// WM_NCCALCSIZE: the proposed new window rectangle, which the procedure may change, and
// the rectangle before the change.
struct NcCalcSizeParams {
    Rect proposed;
    Rect previous;
    WindowPos* position = nullptr;
};

// 1 on success; the procedure's hooks run first.
int SetWindowPos(WindowHandle window, int insert_after, int x, int y, int cx, int cy,
                 unsigned flags);
// The window's rectangle with its frame: screen pixels.
int GetWindowRect(WindowHandle window, Rect* rect);
// The client area: (0, 0) to its size.
int GetClientRect(WindowHandle window, Rect* rect);
// True while the window stays above all windows that are not topmost.
bool IsTopmost(WindowHandle window);

// The desktop: a window whose rectangle is the screen's. It has no procedure of ours.
WindowHandle GetDesktopWindow();

// System sizes in pixels. SM_CYCAPTION is the title bar with the frame's top and bottom
// edges (what a window is taller than its client area and menu bar), as the desktop's
// window manager draws it (0 where it draws none); SM_CYMENU the menu bar; SM_CXSIZE a
// title-bar button's width; SM_CXICON, SM_CYICON an icon's size (32).
enum : int {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CYCAPTION = 4,
    SM_CXICON = 11,
    SM_CYICON = 12,
    SM_CYMENU = 15,
    SM_CXSIZE = 30,
};
int GetSystemMetrics(int index);

} // namespace platform
