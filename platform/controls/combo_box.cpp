// The combo box class: drop-down lists, with or without an edit field.
//
// For the accessibility layer, a list without an edit field shows its current value as a
// read-only text child (accessible_value_text.h). When the value changes, it is told once:
// a new such text takes the old one's place and the accessibility focus (never the
// keyboard focus), so that a screen reader speaks it. Qt's own events of the box, which
// give the padded value and a blank one between two values, are held back.
#include "platform/controls/detail/accessible_value_text.h"
#include "platform/controls/detail/combo_entries.h"
#include "platform/controls/detail/edit_text.h"
#include "platform/controls/detail/text_limit.h"
#include "platform/controls/window_accessible.h"
#include "platform/window/control_classes.h"
#include "platform/window/list_dropped.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

void TellComboValue(QWidget* combo);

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

  private:
    void Changed(); // tells the accessibility layer, once the change is done
    int quiet_ = 0;
};

ComboWidget::ComboWidget(QWidget* parent, bool editable) : QComboBox(parent) {
    setModel(new ComboEntries(this));
    setFocusPolicy(Qt::StrongFocus);
    if (editable) {
        setEditable(true);
        // Typing in the edit field, Enter included, never picks or adds a list entry: only
        // picking an entry changes the selection.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        // Qt's combo box would select the entry matching the text when editing finishes.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    }
}

// The hint Qt gives a box that adjusts to a minimum contents length of none, with room for an
// icon. Asking Qt for that policy would make the box's list (and load its code) at once.
QSize ComboWidget::sizeHint() const {
    int text_height =
        std::max(static_cast<int>(std::ceil(QFontMetricsF(fontMetrics()).height())), 14);
    // Qt leaves the width unset (-1) for this policy.
    QSize contents(-1, std::max(text_height + 2, iconSize().height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize ComboWidget::minimumSizeHint() const {
    return sizeHint();
}

void ComboWidget::changeEvent(QEvent* event) {
    // Qt's box makes its list to hand it a new font; a list made later takes the box's font
    // then, as its window inherits the box's.
    if (event->type() == QEvent::FontChange && !isEditable() && !findChild<QAbstractItemView*>()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void ComboWidget::Changed() {
    TellComboValue(this);
}

void ComboWidget::showPopup() {
    Window* box = WindowOf(this);
    if (box)
        NotifyParent(box, CBN_DROPDOWN);
    // The list drops down over the rest of the control's height in its template.
    int row = count() ? view()->sizeHintForRow(0) : fontMetrics().height();
    int dropped_height = box ? box->dropped_height : 0;
    setMaxVisibleItems(std::max(1, (dropped_height - height()) / std::max(1, row)));
    // A window that drops a list as it opens is made active first: while a popup is up,
    // Qt takes no activation, and the window would never be the active one (nor
    // announced so to a screen reader).
    if (QWidget* top = window(); top->isVisible() && !top->isActiveWindow()) {
        top->activateWindow();
        QApplication::setActiveWindow(top);
    }
    QComboBox::showPopup();
    // With no entry selected none is marked either: Down then marks the first entry,
    // Home and End the first and the last.
    if (currentIndex() < 0) {
        view()->selectionModel()->clear();
        view()->setCurrentIndex(QModelIndex());
    }
    view()->installEventFilter(this);
}

bool ComboWidget::eventFilter(QObject* watched, QEvent* event) {
    // The list's view marks the first entry for any key while none is marked: End and
    // Page Down mark the last instead.
    if (watched == view() && event->type() == QEvent::KeyPress &&
        !view()->currentIndex().isValid() && count() > 0) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_End || key == Qt::Key_PageDown) {
            view()->setCurrentIndex(model()->index(count() - 1, modelColumn(), rootModelIndex()));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboWidget::hidePopup() {
    QComboBox::hidePopup();
    if (Window* window = WindowOf(this))
        NotifyParent(window, CBN_CLOSEUP);
}

// Inserting and deleting entries keep the selected entry, as the list's own index would;
// deleting the selected one leaves none selected (Qt would pick another, or the first
// entry of an empty list). The edit field keeps its text.
void ChangeEntries(ComboWidget* combo, int at, bool insert, const QString& text) {
    int selected = combo->currentIndex();
    QString edit_text = combo->currentText();
    combo->Quietly([&] {
        if (insert)
            combo->insertItem(at, text);
        else
            combo->removeItem(at);
        if (selected >= 0 && selected >= at)
            selected = insert ? selected + 1 : (selected == at ? -1 : selected - 1);
        combo->setCurrentIndex(selected);
        if (combo->isEditable() && selected < 0)
            combo->setEditText(edit_text);
    });
}

// Many entries in one change of the list (row by row the box would take its time over
// each), the selection kept on the entry it was on.
void InsertEntries(ComboWidget* combo, int at, const TextList& list) {
    auto* entries = dynamic_cast<ComboEntries*>(combo->model());
    if (!entries)
        return;
    int selected = combo->currentIndex();
    combo->Quietly([&] {
        entries->InsertTexts(at, list.lines, list.count);
        if (selected >= at)
            combo->setCurrentIndex(selected + static_cast<int>(list.count));
    });
}

LResult ComboBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* combo = dynamic_cast<ComboWidget*>(window->widget.data());
    if (!combo)
        return DefWindowProc(window, message, wparam, lparam);
    auto index = static_cast<int>(static_cast<LParam>(wparam));
    switch (message) {
    case CB_ADDSTRING:
        ChangeEntries(combo, combo->count(), true, TextOf(lparam));
        return combo->count() - 1;
    case CB_INSERTSTRING:
        if (index < 0)
            index = combo->count();
        if (index > combo->count())
            return CB_ERR;
        ChangeEntries(combo, index, true, TextOf(lparam));
        return index;
    case CB_INSERTSTRINGS: {
        auto* list = reinterpret_cast<const TextList*>(lparam);
        if (index < 0)
            index = combo->count();
        if (index > combo->count() || !list)
            return CB_ERR;
        InsertEntries(combo, index, *list);
        return index;
    }
    case CB_DELETESTRING:
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        ChangeEntries(combo, index, false, QString());
        return combo->count();
    case CB_RESETCONTENT:
        combo->Quietly([&] {
            combo->clear();
            if (combo->isEditable())
                combo->clearEditText();
        });
        return 1;
    case CB_GETCOUNT:
        return combo->count();
    case CB_SETCURSEL:
        if (index >= combo->count())
            return CB_ERR;
        combo->Quietly([&] { combo->setCurrentIndex(index < 0 ? -1 : index); });
        return index < 0 ? CB_ERR : index;
    case CB_GETCURSEL:
        return combo->currentIndex() < 0 ? CB_ERR : combo->currentIndex();
    case CB_GETLBTEXT: {
        auto* buffer = reinterpret_cast<TextBuffer*>(lparam);
        if (index < 0 || index >= combo->count() || !buffer)
            return CB_ERR;
        return static_cast<LResult>(CopyText(combo->itemText(index), buffer->text, buffer->size));
    }
    case CB_GETLBTEXTLEN:
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        return TextLength(combo->itemText(index));
    case CB_SHOWDROPDOWN:
        if (wparam && !ListDropped(combo))
            combo->showPopup();
        else if (!wparam && ListDropped(combo))
            combo->hidePopup();
        return 1;
    case CB_GETDROPPEDSTATE:
        return ListDropped(combo) ? 1 : 0;
    case CB_LIMITTEXT:
        if (!combo->lineEdit())
            return CB_ERR;
        LimitTextCharacters(combo->lineEdit(), static_cast<int>(wparam));
        return 1;
    case CB_GETEDITSEL:
        return combo->lineEdit() ? SelectionOf(combo->lineEdit()) : CB_ERR;
    case CB_SETEDITSEL:
        if (!combo->lineEdit())
            return CB_ERR;
        SetSelection(combo->lineEdit(),
                     static_cast<std::int16_t>(LowWord(static_cast<std::uintptr_t>(lparam))),
                     static_cast<std::int16_t>(HighWord(static_cast<std::uintptr_t>(lparam))));
        return 1;
    case WM_SETTEXT:
        if (!combo->isEditable())
            return CB_ERR;
        combo->Quietly([&] { combo->setEditText(TextOf(lparam)); });
        return 1;
    case WM_GETTEXT:
        return static_cast<LResult>(
            CopyText(combo->currentText(), reinterpret_cast<char*>(lparam), wparam));
    case WM_GETTEXTLENGTH:
        return TextLength(combo->currentText());
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
        return combo->lineEdit() ? EditCommand(combo->lineEdit(), message) : 0;
    case WM_KILLFOCUS:
        if (!WithinCombo(reinterpret_cast<WindowHandle>(wparam), window))
            NotifyParent(window, CBN_KILLFOCUS);
        return 0;
    case WM_SETFOCUS:
        if (!WithinCombo(reinterpret_cast<WindowHandle>(wparam), window))
            NotifyParent(window, CBN_SETFOCUS);
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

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
            TellComboValue(combo);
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

QWidget* MakeCombo(Window* window, QWidget* parent, const ControlRequest& request) {
    auto* combo = new ComboWidget(parent, request.kind == ControlKind::DropDown);
    QObject::connect(combo, &QComboBox::currentIndexChanged, window->link, [window, combo] {
        if (!combo->Quiet())
            NotifyParent(window, CBN_SELCHANGE);
    });
    return combo;
}

// The edit field of a combo box is a window of its own, COMBO_EDIT_ID inside the box.
void MakeComboEdit(Window* combo_window, ComboWidget* combo) {
    Window* edit = NewWindow(&ControlClassOf(ControlKind::Edit)->record, WS_CHILD | WS_VISIBLE,
                             combo_window, nullptr, COMBO_EDIT_ID);
    edit->control = ControlKind::Edit;
    AttachWidget(edit, combo->lineEdit(), combo->lineEdit());
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo_window->link,
                     [combo_window] { NotifyParent(combo_window, CBN_EDITCHANGE); });
}

// The box takes its field's height; the place asked for is the list's, dropped down.
void FitCombo(Window* window, QRect& place) {
    auto* combo = static_cast<ComboWidget*>(window->widget.data());
    window->dropped_height = place.height();
    place.setHeight(combo->sizeHint().height());
    if (window->control == ControlKind::DropDown)
        MakeComboEdit(window, combo);
}

constexpr ControlKind kKinds[] = {ControlKind::DropDownList, ControlKind::DropDown};

} // namespace

extern const ControlClass kComboBoxClass = {
    {WindowClass{0, ComboBoxProc, 0, 0, nullptr, nullptr, 0, 0, "ComboBox"}, ClassKind::ComboBox,
     &kComboBoxClass},
    kKinds,
    MakeCombo,
    FitCombo,
    ComboAccessibleFor,
    InstallAccessibleFilter,
};

} // namespace platform
