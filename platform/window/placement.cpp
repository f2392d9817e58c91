// SetWindowPos, the rectangles, the desktop and the system's sizes.
#include "platform/window/placement.h"

#include "platform/window/frame_widget.h"
#include "platform/window/placement_apply.h"
#include "platform/window/window.h"
#include "platform/window/window_record.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

// What the procedure left in position, not the arguments, decides the rectangle, z-order and
// visibility. Showing comes last, so that a window shown here appears already in its place.
int SetWindowPos(WindowHandle window, int insert_after, int x, int y, int cx, int cy,
                 unsigned flags) {
    if (!IsWindow(window) || !window->widget)
        return 0;
    WindowPos position{window,
                       insert_after,
                       static_cast<std::int16_t>(x),
                       static_cast<std::int16_t>(y),
                       static_cast<std::int16_t>(cx),
                       static_cast<std::int16_t>(cy),
                       flags};
    Rect before = CurrentRect(window);
    Rect wanted = AskPlacement(window, position, before);
    // The procedure may have destroyed the window while answering.
    if (!IsWindow(window))
        return 0;
    ApplyRect(window, wanted, position.flags);
    if (!(position.flags & SWP_NOZORDER))
        ApplyZOrder(window, position.insert_after);
    // Hiding wins when both flags are set.
    if (position.flags & SWP_HIDEWINDOW)
        ShowWindow(window, SW_HIDE);
    else if (position.flags & SWP_SHOWWINDOW)
        ShowWindow(window, (position.flags & SWP_NOACTIVATE) ? SW_SHOWNOACTIVATE : SW_SHOW);
    return 1;
}

int GetWindowRect(WindowHandle window, Rect* rect) {
    if (!rect)
        return 0;
    if (window == GetDesktopWindow()) {
        QRect screen = QGuiApplication::primaryScreen()->geometry();
        *rect = MakeRect(screen.x(), screen.y(), screen.width(), screen.height());
        return 1;
    }
    if (!IsWindow(window) || !window->widget)
        return 0;
    Rect now = CurrentRect(window);
    // CurrentRect gives a control's corner in its parent's client area, so it is mapped to the
    // screen here; top-level windows and icons are in screen pixels already. A control at (5, 5)
    // in a client area starting at (100, 200) answers (105, 205).
    if (!IsTopLevel(window) && !window->icon_window) {
        QPoint corner = window->widget->mapToGlobal(QPoint(0, 0));
        now = MakeRect(corner.x(), corner.y(), Width(now), Height(now));
    }
    *rect = now;
    return 1;
}

int GetClientRect(WindowHandle window, Rect* rect) {
    if (!rect)
        return 0;
    if (window == GetDesktopWindow())
        return GetWindowRect(window, rect);
    if (!IsWindow(window) || !window->client)
        return 0;
    *rect = MakeRect(0, 0, window->client->width(), window->client->height());
    return 1;
}

bool IsTopmost(WindowHandle window) {
    return IsWindow(window) && window->widget && IsTopLevel(window) && StaysOnTop(window->widget);
}

WindowHandle GetDesktopWindow() {
    // Made on the first call and the same handle from then on, so that callers can compare with
    // it.
    static Window* desktop = [] {
        static const ClassRecord desktop_class{
            WindowClass{0, DefWindowProc, 0, 0, nullptr, nullptr, 0, 0, "#desktop"},
            ClassKind::Registered};
        return NewDesktopWindow(&desktop_class);
    }();
    return desktop;
}

int GetSystemMetrics(int index) {
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Null asks for the last measured frame, which is all zero before the first measure.
    QMargins frame = FrameMargins(nullptr);
    // The top margin holds the title bar and an edge taken to be as thick as the bottom one: with
    // top 28 and bottom 4 the title is 24 and SM_CYCAPTION 32. Without a frame the title is 0, and
    // SM_CXSIZE falls back to 18.
    int title = frame.top() - frame.bottom();
    switch (index) {
    case SM_CXSCREEN:
        return screen.width();
    case SM_CYSCREEN:
        return screen.height();
    case SM_CYCAPTION:
        return frame.top() + frame.bottom();
    case SM_CYMENU:
        return MenuBarMetric();
    case SM_CXSIZE:
        return title > 0 ? title : 18;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    }
    return 0;
}

} // namespace platform
