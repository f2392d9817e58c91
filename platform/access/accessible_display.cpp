// Drop-down lists. A list without an edit field shows its current value as a read-only
// text child (accessible_value_text.h). When the value changes, it is told once: a new
// such text takes the old one's place and the accessibility focus (never the keyboard
// focus), so that a screen reader speaks it. Qt's own events of the box, which give the
// padded value and a blank one between two values, are held back.
#include "platform/access/accessible.h"
#include "platform/access/detail/accessible_interfaces.h"

#include "platform/access/detail/accessible_value_text.h"
#include "platform/controls/control_widgets.h"
#include "platform/window/accessibility.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

class ComboAccessible : public WindowAccessible {
  public:
    explicit ComboAccessible(ComboWidget* combo)
        : WindowAccessible(combo, QAccessible::ComboBox), told_(CurrentValue(combo)) {
        if (!combo->isEditable()) {
            value_ = new ValueText(combo, this);
            QAccessible::registerAccessibleInterface(value_);
        }
    }
    ~ComboAccessible() override {
        if (value_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(value_));
    }
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return NameFor(QString());
        case QAccessible::Value:
            return CurrentValue(Combo());
        default:
            return WindowAccessible::text(t);
        }
    }
    // The value text (or the edit field), then the list.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return value_ ? value_ : QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return index == 1 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        if (value_ && value_->focused)
            return value_;
        return WindowAccessible::focusChild();
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + WindowAccessible::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction())
            return WindowAccessible::doAction(action);
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }

    // Tells a value that differs from the last one told, once: as a new text in place of
    // the old one, which takes the accessibility focus. A reader speaks a focus that
    // moves, never the same object focused again.
    void TellValue() {
        QString value = CurrentValue(Combo());
        if (value == told_)
            return;
        told_ = value;
        if (!value_ || value.isEmpty())
            return;
        QAccessibleEvent gone(value_, QAccessible::ObjectDestroyed);
        SendOwn(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(value_));
        value_ = new ValueText(Combo(), this);
        QAccessible::registerAccessibleInterface(value_);
        QAccessibleEvent made(value_, QAccessible::ObjectCreated);
        SendOwn(&made);
        value_->focused = true;
        QAccessibleEvent focus(value_, QAccessible::Focus);
        SendOwn(&focus);
    }
    void FocusLeft() {
        if (value_)
            value_->focused = false;
    }
    bool Owns(const QAccessibleInterface* iface) const { return iface == value_; }

  private:
    static void SendOwn(QAccessibleEvent* event);
    ValueText* value_ = nullptr;
    QString told_;
};

QAccessible::UpdateHandler& PreviousHandler() {
    static QAccessible::UpdateHandler previous = nullptr;
    return previous;
}
bool& SendingOwn() {
    static bool sending = false;
    return sending;
}
QList<QPointer<ComboWidget>>& Combos() {
    static QList<QPointer<ComboWidget>> combos;
    return combos;
}

void Forward(QAccessibleEvent* event);

void Filter(QAccessibleEvent* event) {
    QObject* object = event->object();
    auto* combo = dynamic_cast<ComboWidget*>(object);
    if (!SendingOwn() && combo) {
        switch (event->type()) {
        case QAccessible::ValueChanged:
        case QAccessible::NameChanged:
        case QAccessible::TextUpdated:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
            TellValueChanged(combo);
            return;
        default:
            break;
        }
    }
    if (event->type() == QAccessible::Focus) {
        // A menu moved to from another one (Right, Left) opens before the window takes
        // its focus back from the menu that closed: the reader stays in the menus.
        if (qobject_cast<QMenu*>(QApplication::activePopupWidget()) && object &&
            object->isWidgetType() && !qobject_cast<QMenu*>(object))
            return;
        QAccessibleInterface* to = event->accessibleInterface();
        NoteFocusMoved(to);
        for (const QPointer<ComboWidget>& each : Combos())
            if (each)
                if (auto* box = dynamic_cast<ComboAccessible*>(
                        QAccessible::queryAccessibleInterface(each.data()));
                    box && !box->Owns(to))
                    box->FocusLeft();
    }
    Forward(event);
}

void Forward(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(PreviousHandler());
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Filter);
}

void ComboAccessible::SendOwn(QAccessibleEvent* event) {
    SendingOwn() = true;
    QAccessible::updateAccessibility(event);
    SendingOwn() = false;
}

} // namespace

QAccessibleInterface* ComboAccessibleFor(QObject* object) {
    auto* combo = dynamic_cast<ComboWidget*>(object);
    if (!combo)
        return nullptr;
    Combos().removeAll(nullptr);
    Combos().append(combo);
    return new ComboAccessible(combo);
}

void InstallAccessibleFilter() {
    PreviousHandler() = QAccessible::installUpdateHandler(Filter);
}

void TellComboValue(QWidget* widget) {
    auto* combo = dynamic_cast<ComboWidget*>(widget);
    if (!combo || !QAccessible::isActive())
        return;
    // Once the program's change is complete: the tape's new value is a deletion and an
    // insertion apart, and a function key's run makes millions of changes before it ends.
    // One tell is waiting for a list at most.
    static QList<QPointer<ComboWidget>> waiting;
    if (waiting.contains(combo))
        return;
    waiting.append(combo);
    QPointer<ComboWidget> later(combo);
    QTimer::singleShot(0, combo, [later] {
        waiting.removeAll(later);
        waiting.removeAll(nullptr);
        if (later)
            if (auto* box = dynamic_cast<ComboAccessible*>(
                    QAccessible::queryAccessibleInterface(later.data())))
                box->TellValue();
    });
}

} // namespace platform
