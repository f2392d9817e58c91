// Inside platform/ only: the widgets of a top-level window, its frame and its client area.
#pragma once

#include "platform/base/window_types.h"

#include <QWidget>

class QMenuBar;

namespace platform {

// A top-level window: its menu bar (if any) above its client area. A close request
// from the desktop becomes WM_CLOSE; moves by the desktop ask the placement hooks; the
// desktop's minimise button gives our own icon state.
class FrameWidget : public QWidget {
  public:
    FrameWidget(QWidget* owner, Qt::WindowFlags flags);
    QWidget* Client() const { return client_; }
    void SetMenuBar(QMenuBar* bar);
    QMenuBar* MenuBar() const { return menu_bar_; }
    // Gives the client area the size, the frame the size with its menu bar; fixed, as
    // no window of ours has a sizing border.
    void SetClientSize(QSize size);
    // Gives the frame its size (menu bar and client area) and lays them out at once, shown
    // or not.
    void SetFrameSize(QSize size);
    int MenuBarHeight() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void LayOut();
    QWidget* client_;
    QMenuBar* menu_bar_ = nullptr;
};

// A top-level window's client area: its class background, or a dialog's answer to
// WM_CTLCOLOR (CTLCOLOR_DLG).
class ClientWidget : public QWidget {
  public:
    explicit ClientWidget(QWidget* parent) : QWidget(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
