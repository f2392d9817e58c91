// Inside platform/ only: the Qt widgets that show our windows. Each keeps the state of
// its window (text, selection, pushed look, enabled, shown); the window procedures read
// and change it there.
#pragma once

#include "platform/base/template_types.h"
#include "platform/base/window_types.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class QMenuBar;

namespace platform {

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
    void showPopup() override;
    void hidePopup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Changed(); // tells the accessibility layer, once the change is done
    int quiet_ = 0;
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
