/*
 * Reads, proposes and applies window rectangles, translating between the platform's rectangles,
 * which include a top-level window's frame, and Qt's widget sizes, which do not. A change starts
 * from CurrentRect, passes through AskPlacement, where the window's procedure may alter it, and
 * ends in ApplyRect, which takes off the frame that CurrentRect added. Both get the frame from
 * FrameMargins, which remembers the last one measured.
 */
#include "platform/window/placement_apply.h"

#include "platform/window/detail/frame_extents_x11.h"
#include "platform/window/frame_widget.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QWindow>

#include <algorithm>

namespace platform {
namespace {

// A bare cast would wrap 40000 to -25536; clamped, it becomes 32767.
std::int16_t Clamp16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

QMargins& MeasuredFrame() {
    static QMargins measured;
    return measured;
}

// Before any window has stood in its frame, the first top-level window asks the window
// manager what its frame will be (on X; once a run): the first window shown, the banner,
// is placed by its rectangle, frame included.
QMargins AskedFrame(const QWidget* frame) {
    static bool asked = false;
    QMargins margins;
    if (asked || !frame || !frame->isWindow() || QGuiApplication::platformName() != "xcb")
        return margins;
    // Set only once a question is really put, so that calls with null or a control do not use up
    // the one try.
    asked = true;
    // A stand-in of the same kind is asked (its flags and size limits decide the frame's
    // decorations), so that the window itself is still made by Qt when it is shown.
    QWidget stand_in(nullptr, frame->windowFlags());
    stand_in.setMinimumSize(frame->minimumSize());
    stand_in.setMaximumSize(frame->maximumSize());
    stand_in.resize(frame->size());
    AskFrameExtents(static_cast<std::uint32_t>(stand_in.winId()), margins);
    return margins;
}

void SetFrameSize(QWidget* widget, int width, int height) {
    QSize size(std::max(0, width), std::max(0, height));
    if (auto* frame = dynamic_cast<FrameWidget*>(widget))
        frame->SetFrameSize(size);
    else
        widget->setFixedSize(size);
}

} // namespace

// Each edge is clamped by itself, so a rectangle reaching past 32767 loses width: left 32000 and
// width 1000 give right 32767, a width of 767.
Rect MakeRect(int left, int top, int width, int height) {
    return Rect{Clamp16(left), Clamp16(top), Clamp16(left + width), Clamp16(top + height)};
}

// A frame measured on this window wins and replaces the remembered one; the window manager is
// asked only while none is remembered. A window without a measure thus gets the last frame seen
// instead of zero.
QMargins FrameMargins(const QWidget* frame) {
    QMargins real =
        frame && frame->windowHandle() ? frame->windowHandle()->frameMargins() : QMargins();
    if (real.isNull() && MeasuredFrame().isNull())
        real = AskedFrame(frame);
    if (!real.isNull()) {
        MeasuredFrame() = real;
        return real;
    }
    return MeasuredFrame();
}

int MenuBarMetric() {
    // Measured once on a throwaway bar with one entry; a later change of font does not alter it.
    static int height = [] {
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&Edit"));
        return bar.sizeHint().height();
    }();
    return height;
}

// QWidget::setWindowFlag hides a window that is shown, so once a QWindow exists the flag goes
// there directly. The widget's own flags then miss the change, which is why StaysOnTop asks the
// QWindow first.
void SetStaysOnTop(QWidget* widget, bool on) {
    if (QWindow* handle = widget->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        widget->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

bool StaysOnTop(const QWidget* widget) {
    Qt::WindowFlags flags =
        widget->windowHandle() ? widget->windowHandle()->flags() : widget->windowFlags();
    return flags.testFlag(Qt::WindowStaysOnTopHint);
}

Rect CurrentRect(Window* window) {
    if (window->icon_window) {
        QRect icon = window->icon_window->geometry();
        return MakeRect(icon.x(), icon.y(), icon.width(), icon.height());
    }
    QWidget* widget = window->widget;
    if (!widget)
        return Rect{};
    if (!IsTopLevel(window))
        return MakeRect(widget->x(), widget->y(), widget->width(), widget->height());
    // pos() of a top-level widget already includes the frame, width() and height() do not. Margins
    // of 28 on top and 4 on the other sides turn 300 x 200 into 308 x 232.
    QMargins frame = FrameMargins(widget);
    QPoint corner = widget->pos();
    return MakeRect(corner.x(), corner.y(), widget->width() + frame.left() + frame.right(),
                    widget->height() + frame.top() + frame.bottom());
}

Rect AskPlacement(Window* window, WindowPos& position, Rect before) {
    position.window = window;
    SendMessage(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LParam>(&position));
    Rect proposed = before;
    // The flags are read after the message, since the procedure may change them. The move comes
    // first and the size is then set from the new corner: (10, 10)-(110, 60) moved to (50, 50)
    // with SWP_NOSIZE gives (50, 50)-(150, 100).
    if (!(position.flags & SWP_NOMOVE))
        proposed = MakeRect(position.x, position.y, Width(before), Height(before));
    if (!(position.flags & SWP_NOSIZE))
        proposed = MakeRect(proposed.left, proposed.top, position.cx, position.cy);
    if (IsWindow(window) && (position.flags & SWP_FRAMECHANGED)) {
        NcCalcSizeParams params{proposed, before, &position};
        SendMessage(window, WM_NCCALCSIZE, 1, reinterpret_cast<LParam>(&params));
        proposed = params.proposed;
    }
    return proposed;
}

void ApplyRect(Window* window, Rect rect, unsigned flags) {
    QWidget* widget = window->widget;
    if (!widget)
        return;
    if (window->icon_window) {
        window->icon_window->move(rect.left, rect.top);
        // A width equal to the icon's is taken as the icon's own size, not as a new one for the
        // normal window.
        bool resized = !(flags & SWP_NOSIZE) && Width(rect) != kIconWindowSize;
        if (resized) {
            QMargins frame = FrameMargins(widget);
            SetFrameSize(widget, Width(rect) - frame.left() - frame.right(),
                         Height(rect) - frame.top() - frame.bottom());
        }
        return;
    }
    if (!IsTopLevel(window)) {
        int height = Height(rect);
        if (auto* combo = dynamic_cast<QComboBox*>(widget)) {
            window->dropped_height = height;
            height = combo->sizeHint().height();
        }
        widget->setGeometry(rect.left, rect.top, std::max(0, Width(rect)), std::max(0, height));
        return;
    }
    QMargins frame = FrameMargins(widget);
    widget->move(rect.left, rect.top);
    SetFrameSize(widget, Width(rect) - frame.left() - frame.right(),
                 Height(rect) - frame.top() - frame.bottom());
}

void ApplyZOrder(Window* window, int insert_after) {
    // The icon window gets the same order as the normal one, so that both agree on staying on top.
    for (QWidget* widget : {window->widget.data(), window->icon_window.data()}) {
        if (!widget)
            continue;
        switch (insert_after) {
        case HWND_TOPMOST:
            SetStaysOnTop(widget, true);
            widget->raise();
            break;
        case HWND_NOTOPMOST:
            SetStaysOnTop(widget, false);
            break;
        case HWND_TOP:
            widget->raise();
            break;
        case HWND_BOTTOM:
            widget->lower();
            break;
        }
    }
}

// The window already stands at its new place, so the earlier rectangle is worked back: after a
// move from x 100 to 130 the shift is -30 and before.left is 100. If the procedure adds
// SWP_NOMOVE, AskPlacement answers before, and the window goes back there.
void AskAfterDesktopMove(Window* window, QPoint old_position, QPoint new_position) {
    Rect now = CurrentRect(window);
    QPoint shift = old_position - new_position;
    Rect before = MakeRect(now.left + shift.x(), now.top + shift.y(), Width(now), Height(now));
    WindowPos position{window, HWND_TOP, now.left, now.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER};
    Rect wanted = AskPlacement(window, position, before);
    if (IsWindow(window) && (wanted.left != now.left || wanted.top != now.top))
        ApplyRect(window, wanted, SWP_NOSIZE);
}

} // namespace platform
