// Inside platform/ only: the current value of a drop-down list as a read-only text, for
// the accessibility layer (combo_box.cpp).
#pragma once

#include "platform/base/accessible_words.h"

#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QComboBox>
#include <QPointer>

namespace platform {

// The value as shown, without its padding.
inline QString CurrentValue(const QComboBox* combo) {
    return QString::fromStdString(WithoutPadding(combo->currentText().toStdString()));
}

// The current value of a list: a label named by the value as it is said, with the value
// as shown for its text, made anew for each value, that takes the accessibility focus. A
// label, as a reader says a label's name once; a text it would say twice, name and line.
class ValueText : public QAccessibleInterface, public QAccessibleTextInterface {
  public:
    ValueText(QComboBox* combo, QAccessibleInterface* box) : combo_(combo), box_(box) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : nullptr;
    }
    bool isValid() const override { return combo_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return box_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return box_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // Named as the number is said; its text is the value as shown.
        return t == QAccessible::Name && combo_
                   ? QString::fromStdString(SpokenNumber(combo_->currentText().toStdString()))
                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return box_->rect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.focused = focused;
        state.invisible = !combo_ || !combo_->isVisible();
        return state;
    }

    // The text interface, over the value.
    QString text(int start, int end) const override { return Value().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run of plain text over the whole value: a reader reads a line run by run, and
    // runs of no length lose it its last character.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    bool focused = false;

  private:
    QString Value() const { return combo_ ? CurrentValue(combo_) : QString(); }
    QPointer<QComboBox> combo_;
    QAccessibleInterface* box_;
};

} // namespace platform
