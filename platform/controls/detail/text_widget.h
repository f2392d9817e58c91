// Inside platform/ only: what the controls that paint a text of their own share (labels,
// black rectangles, icons, group boxes): the widget that keeps the text, the procedure
// that sets and gets it, and the interface that reads it.
#pragma once

#include "platform/controls/window_accessible.h"

#include <QWidget>

class QPainter;

namespace platform {

class TextWidget : public QWidget {
  public:
    explicit TextWidget(QWidget* parent);
    void SetText(const QString& text);
    QString Text() const { return text_; }

  protected:
    // The parent's colours for the control (WM_CTLCOLOR of the type: CTLCOLOR_STATIC).
    void PaintColour(QPainter& painter, int type);

  private:
    QString text_;
};

// WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH on the widget's text.
LResult TextProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);

// The painted texts, readable: a label (StaticText, as group-box captions are) is named by
// its words or its text; a picture (Graphic) or a rule (Separator) by its words alone.
class StaticAccessible : public WindowAccessible {
  public:
    StaticAccessible(QWidget* widget, QAccessible::Role role) : WindowAccessible(widget, role) {}
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
};

} // namespace platform
