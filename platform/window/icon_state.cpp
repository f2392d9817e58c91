/*
 * Swaps a window's frame for a small icon window and back, in place of the desktop's own
 * minimising. Minimise hides the frame and shows an IconWidget mapped to the same Window; a double
 * click on that leads to Restore, which takes the icon away and shows the frame again. The
 * record's icon_window tells the two states apart. Minimising, restoring and dropping a dragged
 * icon put the new place to AskPlacement first, then check that the window still exists before
 * applying it.
 */
#include "platform/window/icon_state.h"

#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement_apply.h"
#include "platform/window/qt_bridge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace platform {
namespace {

IconHandle ClassIcon(Window* window) {
    return window->window_class->window_class.icon;
}

// The picture that follows the mouse while an icon is dragged.
class DragImage : public QWidget {
  public:
    explicit DragImage(IconHandle icon)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), icon_(icon) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(32, 32);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (icon_)
            painter.drawPixmap(0, 0, icon_->pixmap);
    }

  private:
    IconHandle icon_;
};

// Handlers that need the window look it up each time and do without it when there is none: Restore
// unmaps the icon at once, but the widget lives on until the event loop deletes it.
class IconWidget : public QWidget {
  public:
    explicit IconWidget(Window* window)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
        setFixedSize(kIconWindowSize, kIconWindowSize);
        setWindowTitle(window->widget->windowTitle());
        setToolTip(window->widget->windowTitle());
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        Window* window = WindowOf(this);
        if (IconHandle icon = window ? ClassIcon(window) : nullptr)
            painter.drawPixmap((width() - 32) / 2, (height() - 32) / 2, icon->pixmap);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            grab_ = event->position().toPoint();
        activateWindow();
        setFocus();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        Window* window = WindowOf(this);
        if (!window)
            return;
        // grab_ is the pressed point inside the icon, which stays put during the drag: a pointer
        // at 300, 500 with grab_ 10, 12 gives the corner 290, 488.
        QPoint corner = event->globalPosition().toPoint() - grab_;
        if (!drag_) {
            // Short moves remain a click: 4 across and 3 down make 7, below Qt's default distance
            // of 10.
            if ((event->position().toPoint() - grab_).manhattanLength() <
                QApplication::startDragDistance())
                return;
            // Asked once for each drag; an answer of 0 falls back to the class's icon.
            auto icon = reinterpret_cast<IconHandle>(SendMessage(window, WM_QUERYDRAGICON, 0, 0));
            drag_ = new DragImage(icon ? icon : ClassIcon(window));
            drag_->show();
        }
        drag_->move(corner + QPoint(2, 2));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!drag_ || event->button() != Qt::LeftButton)
            return;
        delete drag_;
        drag_ = nullptr;
        if (Window* window = WindowOf(this)) {
            QPoint corner = event->globalPosition().toPoint() - grab_;
            WindowPos position{window,
                               HWND_TOP,
                               static_cast<std::int16_t>(corner.x()),
                               static_cast<std::int16_t>(corner.y()),
                               0,
                               0,
                               SWP_NOSIZE | SWP_NOZORDER};
            Rect wanted = AskPlacement(window, position, CurrentRect(window));
            if (IsWindow(window))
                ApplyRect(window, wanted, position.flags);
        }
    }

    // The desktop's close request for the icon is the window's.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (Window* window = WindowOf(this))
            SendMessage(window, WM_CLOSE, 0, 0);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        if (Window* window = WindowOf(this))
            Restore(window);
    }

  private:
    QPoint grab_;
    DragImage* drag_ = nullptr;
};

// The bottom left of the primary screen, 4 pixels in. QRect::bottom() is the last row inside,
// hence the 1: on a screen of rows 0 to 1079 the icon ends at 1076.
QPoint DesktopIconSpot() {
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QPoint(screen.left() + 4, screen.bottom() + 1 - kIconWindowSize - 4);
}

} // namespace

void Minimise(Window* window) {
    if (window->icon_window || !window->widget)
        return;
    QPoint spot = DesktopIconSpot();
    WindowPos position{window,
                       HWND_TOP,
                       static_cast<std::int16_t>(spot.x()),
                       static_cast<std::int16_t>(spot.y()),
                       kIconWindowSize,
                       kIconWindowSize,
                       SWP_NOZORDER};
    Rect wanted = AskPlacement(window, position, CurrentRect(window));
    // The question may have led to the window's end or to another Minimise, and a second icon
    // would replace the recorded one.
    if (!IsWindow(window) || window->icon_window)
        return;
    auto* icon = new IconWidget(window);
    SetStaysOnTop(icon, StaysOnTop(window->widget));
    icon->move(wanted.left, wanted.top);
    // Recorded and mapped before it is shown, so that its first paint finds the window.
    window->icon_window = icon;
    MapWidget(icon, window);
    window->widget->hide();
    icon->show();
}

void Restore(Window* window) {
    if (!window->icon_window)
        return;
    QWidget* frame = window->widget;
    // A top-level widget's x() and y() count the desktop's frame, its width() and height() do not:
    // 400 by 300 with margins of 1 left, 1 right, 24 top and 2 bottom asks for 402 by 326.
    QMargins margins = FrameMargins(frame);
    WindowPos position{
        window,
        HWND_TOP,
        static_cast<std::int16_t>(frame->x()),
        static_cast<std::int16_t>(frame->y()),
        static_cast<std::int16_t>(frame->width() + margins.left() + margins.right()),
        static_cast<std::int16_t>(frame->height() + margins.top() + margins.bottom()),
        SWP_NOZORDER};
    Rect wanted = AskPlacement(window, position, CurrentRect(window));
    if (!IsWindow(window) || !window->icon_window)
        return;
    QWidget* icon = window->icon_window;
    UnmapWidget(icon);
    window->icon_window = nullptr;
    icon->hide();
    // Not deleted at once, as Restore can run inside the icon's own double-click handler, which
    // still has to return.
    icon->deleteLater();
    ApplyRect(window, wanted, position.flags);
    frame->show();
    frame->raise();
    frame->activateWindow();
}

} // namespace platform
