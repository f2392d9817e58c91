// The edit class: single-line edit fields, and the edit field of a combo box, which is a
// window of its own (COMBO_EDIT_ID inside the box). ES_UPPERCASE turns what is typed or
// pasted to upper case.
#include "platform/controls/detail/edit_text.h"
#include "platform/controls/detail/text_limit.h"
#include "platform/window/control_classes.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QValidator>

namespace platform {
namespace {

// Gives an edit field its ES_UPPERCASE behaviour: Qt passes each edit, typed or pasted, through
// validate, which may rewrite the text in place.
class UpperCaseValidator : public QValidator {
  public:
    explicit UpperCaseValidator(QObject* parent) : QValidator(parent) {}
    // "ab1" comes back as "AB1". The answer is Acceptable whatever the input, so no edit is
    // refused, only changed.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

class EditWidget : public QLineEdit {
  public:
    EditWidget(QWidget* parent, std::uint32_t style);
};

EditWidget::EditWidget(QWidget* parent, std::uint32_t style) : QLineEdit(parent) {
    // WS_CAPTION covers the border bit and the dialog frame bit, so the comparison holds only when
    // the border bit is set alone; a style with both bits, or neither, gets no frame.
    setFrame((style & WS_CAPTION) == WS_BORDER);
    setReadOnly((style & ES_READONLY) != 0);
    // The validator is a child of the field and is deleted with it.
    if (style & ES_UPPERCASE)
        setValidator(new UpperCaseValidator(this));
}

// Answers the messages of both a field of its own and the field inside a combo box. The text,
// selection and read-only state live in the Qt widget, so each message reads or changes them
// there.
LResult EditProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    // Cast to QLineEdit, not EditWidget, so that any line edit serves, whoever made it. With no
    // such widget the message gets the default handling.
    auto* edit = qobject_cast<QLineEdit*>(window->widget.data());
    if (!edit)
        return DefWindowProc(window, message, wparam, lparam);
    // Set only for a field inside a combo box; it decides below who reports a change of focus.
    Window* combo =
        window->parent && window->parent->kind == ClassKind::ComboBox ? window->parent : nullptr;
    switch (message) {
    case WM_SETTEXT: {
        QString text = TextOf(lparam);
        // The window's style decides here, so text set by message is upper-cased whether or not
        // the widget has the validator.
        edit->setText(window->style & ES_UPPERCASE ? text.toUpper() : text);
        return 1;
    }
    case WM_GETTEXT:
        return static_cast<LResult>(
            CopyText(edit->text(), reinterpret_cast<char*>(lparam), wparam));
    case WM_GETTEXTLENGTH:
        return TextLength(edit->text());
    case EM_GETSEL:
        return SelectionOf(edit);
    case EM_SETSEL:
        // The start goes through the signed LParam so that -1 stays negative.
        SetSelection(edit, static_cast<long>(static_cast<LParam>(wparam)),
                     static_cast<long>(lparam));
        return 1;
    case EM_LIMITTEXT:
        LimitTextCharacters(edit, static_cast<int>(wparam));
        return 1;
    case EM_SETREADONLY:
        edit->setReadOnly(wparam != 0);
        return 1;
    case EM_REPLACESEL:
        // QLineEdit::insert first deletes the selected text; with nothing selected the new text
        // goes in at the cursor.
        edit->insert(TextOf(lparam));
        return 1;
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
        return EditCommand(edit, message);
    case WM_KILLFOCUS:
    case WM_SETFOCUS: {
        // For both messages wparam is the other window of the focus change: the one gaining it on
        // WM_KILLFOCUS, the one losing it on WM_SETFOCUS.
        auto other = reinterpret_cast<WindowHandle>(wparam);
        bool lost = message == WM_KILLFOCUS;
        // A field of its own reports to its parent with an EN_ code. Inside a combo box the box
        // reports instead, with a CBN_ code, and only when the other window is outside it: focus
        // passing from the field to its box sends nothing.
        if (!combo)
            NotifyParent(window, lost ? EN_KILLFOCUS : EN_SETFOCUS);
        else if (!WithinCombo(other, combo))
            NotifyParent(combo, lost ? CBN_KILLFOCUS : CBN_SETFOCUS);
        return 0;
    }
    }
    return DefWindowProc(window, message, wparam, lparam);
}

QWidget* MakeEdit(Window* window, QWidget* parent, const ControlRequest& request) {
    auto* edit = new EditWidget(parent, request.style);
    edit->setText(request.text);
    // textEdited is not emitted by setText, so neither the first text nor WM_SETTEXT sends
    // EN_CHANGE. With window->link as the context, the connection ends when that object is
    // destroyed, and the lambda no longer uses the window.
    QObject::connect(edit, &QLineEdit::textEdited, window->link,
                     [window] { NotifyParent(window, EN_CHANGE); });
    return edit;
}

// An edit field as a reader reads it: its text, caret and selection, and one run of plain
// text over the whole text (runs of no length, which a reader reads a line by, lose it its
// last character). Named by the widget's name, which the template's words give.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
  public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // The editing interface is offered only while the field can be written; the state is read
        // at each call, so EM_SETREADONLY counts from the next one.
        if (t == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int start, int end) const override {
        // The end is exclusive: 1 to 3 of "ABCD" is mid(1, 2), "BC".
        return Edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has one selection at most, so only index 0 can give a range; otherwise both
        // ends stay 0.
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = *start + static_cast<int>(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int, int start, int end) override {
        // Qt takes a length where the interface gives an end: 2 to 5 selects 3 characters.
        Edit()->setSelection(start, end - start);
    }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint& point) const override {
        // The point comes in screen coordinates, and the line edit expects its own.
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting both come here, as a replacement by nothing and a replacement of an
    // empty range. On "ABCD", 1 to 3 with "X" gives "AXD". The whole text is set again, which
    // drops the selection and leaves the cursor at the end.
    void replaceText(int start, int end, const QString& text) override {
        Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

  private:
    // The cast holds because the constructor takes nothing but a QLineEdit.
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* EditAccessibleFor(QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    // A line edit that shows none of our windows gets no interface from here.
    return edit && WindowOf(edit) ? new EditAccessible(edit) : nullptr;
}

constexpr ControlKind kKinds[] = {ControlKind::Edit};

} // namespace

// Edit fields, and the edit fields of combo boxes, take their name from the widget.
extern const ControlClass kEditClass = {
    {WindowClass{0, EditProc, 0, 0, nullptr, nullptr, 0, 0, "Edit"}, ClassKind::Edit, &kEditClass},
    kKinds,
    MakeEdit,
    nullptr,
    EditAccessibleFor,
};

} // namespace platform
