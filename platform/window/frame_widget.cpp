// The frame of a top-level window and its client area.
#include "platform/window/frame_widget.h"

#include "platform/window/control_colour.h"
#include "platform/window/icon_state.h"
#include "platform/window/list_dropped.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement_apply.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window_record.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>

namespace platform {
namespace {

// Moves the box's dropped-down list, if it is shown, by the distance its window moved.
void MoveDroppedList(QComboBox* combo, QPoint by) {
    if (!ListDropped(combo))
        return;
    QWidget* list = combo->view()->window();
    if (list && list != combo->window() && list->isVisible() && !by.isNull())
        list->move(list->pos() + by);
}

} // namespace

FrameWidget::FrameWidget(QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), client_(new ClientWidget(this)) {}

void FrameWidget::SetMenuBar(QMenuBar* bar) {
    menu_bar_ = bar;
    bar->setParent(this);
    bar->setNativeMenuBar(false);
    bar->show();
    SetClientSize(client_->size());
}

int FrameWidget::MenuBarHeight() const {
    return menu_bar_ ? MenuBarMetric() : 0;
}

void FrameWidget::SetClientSize(QSize size) {
    SetFrameSize(QSize(size.width(), size.height() + MenuBarHeight()));
}

void FrameWidget::SetFrameSize(QSize size) {
    setFixedSize(size);
    LayOut();
}

void FrameWidget::LayOut() {
    int bar = MenuBarHeight();
    if (menu_bar_)
        menu_bar_->setGeometry(0, 0, width(), bar);
    client_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
    LayOut();
    QWidget::resizeEvent(event);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    Window* window = WindowOf(this);
    if (!window || window->destroying) {
        event->accept();
        return;
    }
    event->ignore();
    SendMessage(window, WM_CLOSE, 0, 0);
}

void FrameWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Window* window = WindowOf(this);
    if (window && event->spontaneous() && !window->icon_window)
        AskAfterDesktopMove(window, event->oldPos(), event->pos());
    // A list dropped down before the desktop put its frame round the window (the list
    // at opening) moves with it, so that it stays below its field.
    for (QComboBox* combo : findChildren<QComboBox*>())
        MoveDroppedList(combo, event->pos() - event->oldPos());
}

void FrameWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized))
        return;
    // The desktop minimised us: our icon window stands for the minimised state instead.
    QMetaObject::invokeMethod(
        this,
        [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            if (Window* window = WindowOf(this))
                Minimise(window);
        },
        Qt::QueuedConnection);
}

void ClientWidget::paintEvent(QPaintEvent*) {
    Window* window = WindowOf(this);
    if (!window)
        return;
    QPainter painter(this);
    if (window->kind == ClassKind::Dialog) {
        if (!PaintControlColour(painter, this, window, window, CTLCOLOR_DLG))
            painter.fillRect(rect(), palette().window());
        return;
    }
    switch (window->window_class->window_class.background) {
    case COLOR_WINDOW + 1:
        painter.fillRect(rect(), palette().base());
        break;
    case COLOR_BTNFACE + 1:
        painter.fillRect(rect(), palette().window());
        break;
    }
}

} // namespace platform
