// Inside platform/ only: the Qt widgets that show our windows. Each keeps the state of
// its window (text, selection, pushed look, enabled, shown); the window procedures read
// and change it there.
#pragma once

#include "platform/template_types.h"
#include "platform/window_types.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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

// Push buttons, the default push button, and the owner-drawn button. The caption's "&"
// is drawn underlined and never becomes a Qt shortcut.
class ButtonWidget : public QPushButton {
  public:
    ButtonWidget(QWidget* parent, ControlKind kind);
    void SetCaption(const QString& caption);
    ControlKind Kind() const { return kind_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlKind kind_;
};

// Labels, group boxes, icons and black rectangles: drawn here, with their text.
class StaticWidget : public QWidget {
  public:
    StaticWidget(QWidget* parent, ControlKind kind);
    void SetText(const QString& text);
    QString Text() const { return text_; }
    void SetIcon(IconHandle icon);
    ControlKind Kind() const { return kind_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlKind kind_;
    QString text_;
    IconHandle icon_ = nullptr;
};

// Drop-down lists, with or without an edit field. Changes the program makes are not
// reported; those the user makes are, as notifications to the parent.
class ComboWidget : public QComboBox {
  public:
    ComboWidget(QWidget* parent, bool editable);
    // The program's own change: no notification while it runs.
    template <typename Change> void Quietly(Change&& change) {
        ++quiet_;
        change();
        if (--quiet_ == 0)
            Changed();
    }
    bool Quiet() const { return quiet_ > 0; }
    // The box's own size, whatever its entries: measuring every entry for a width would
    // make each layout of a display tape of many thousand items slow.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;
    void changeEvent(QEvent* event) override;
    void hidePopup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the list is dropped down, asked without making it: Qt makes a box's list on
    // first use, and a keypad that never drops its tape need not load the list's code.
    bool IsDropped() const;
    // Moves the dropped-down list, if it is shown, by the distance its window moved.
    void MoveDroppedList(QPoint by);
    int DroppedHeight() const { return dropped_height_; }
    void SetDroppedHeight(int height) { dropped_height_ = height; }

  private:
    void Changed(); // tells the accessibility layer, once the change is done
    int quiet_ = 0;
    int dropped_height_ = 0;
};

// Single-line edit fields; ES_UPPERCASE turns what is typed or pasted to upper case.
class EditWidget : public QLineEdit {
  public:
    EditWidget(QWidget* parent, std::uint32_t style);
};

// Sends the notification as WM_COMMAND (control id, its handle number and the code) to
// the parent of the control the widget shows.
void NotifyParent(WindowHandle control, std::uint16_t code);

} // namespace platform
