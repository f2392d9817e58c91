// Inside platform/ only: the accessibility interfaces of our widgets.
#pragma once

#include "platform/window/window_record.h"

#include <QAccessibleWidget>
#include <QString>

class QMenu;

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

// A top-level window: a dialog (of the dialog class, or with a dialog frame) or a frame,
// named by its title.
class FrameAccessible : public WindowAccessible {
  public:
    explicit FrameAccessible(QWidget* widget) : WindowAccessible(widget, QAccessible::Window) {}
    QAccessible::Role role() const override;
    // The window's widgets, then the words last announced at it (announce.h).
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    mutable QAccessible::Role known_ = QAccessible::Window; // kept while the window goes
};

// Push buttons: named in plain words, with the key that presses them.
class ButtonAccessible : public WindowAccessible {
  public:
    explicit ButtonAccessible(QWidget* widget)
        : WindowAccessible(widget, QAccessible::PushButton) {}
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;
};

// Labels, group-box captions, icons and rules: the painted texts, readable.
class StaticAccessible : public WindowAccessible {
  public:
    explicit StaticAccessible(QWidget* widget)
        : WindowAccessible(widget, QAccessible::StaticText) {}
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
};

// What a label, group box or other painted text says: its own words, else its text
// without "&".
QString LabelWords(const Window* label);

// The words last announced at the top-level window, or null (accessible_note.cpp).
QAccessibleInterface* NoteOf(const QWidget* window);
// The accessibility focus went to another object: the words are no longer focused.
void NoteFocusMoved(const QAccessibleInterface* to);

// The interface of a menu item of ours (a QAction); null for any other action.
QAccessibleInterface* MenuItemAccessibleFor(QObject* object);
// The interface of a drop-down list of ours; null for any other widget.
QAccessibleInterface* ComboAccessibleFor(QObject* object);
// Tells the new value of a drop-down list once the program's change is complete.
void TellComboValue(QWidget* combo);
// Tells the parent's marked item again when the submenu closes under it (accessible_menu.cpp).
void TellMenuBackOnClose(QMenu* submenu, QMenu* parent);

} // namespace platform
