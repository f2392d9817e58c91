// Inside platform/ only: what the accessibility interfaces of our windows and controls
// share. Each control class's own interface is in its file; the accessibility bridge
// (platform/access) builds the frames' on this too.
#pragma once

#include "platform/window/window_record.h"

#include <QAccessibleWidget>
#include <QString>

namespace platform {

// What every window and control of ours shares: its record, the description its words
// give, and the label that names it.
class WindowAccessible : public QAccessibleWidget {
  public:
    WindowAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

  protected:
    Window* Record() const;
    const ControlAccess* Access() const;
    // The control's name: its own words, else its label's text, else its caption.
    QString NameFor(const QString& caption) const;
    // The key of the key table in force that sends the control's command; empty if none.
    QString Key() const;
};

// What a label, group box or other painted text says: its own words, else its text
// without "&".
QString LabelWords(const Window* label);

// A caption or text the program set: its name changed.
void TellNameChanged(QWidget* widget);

// The words last announced at the top-level window (announce.h), or null.
QAccessibleInterface* NoteOf(const QWidget* window);
// The accessibility focus went to another object: the words are no longer focused.
void NoteFocusMoved(const QAccessibleInterface* to);

} // namespace platform
