// The window procedures of the platform's control classes. Each reads and changes the
// state in its widget and leaves the rest (keys, fonts) to DefWindowProc.
#include "platform/controls/detail/control_procs.h"

#include "platform/base/key_input.h"
#include "platform/controls/control_widgets.h"
#include "platform/controls/detail/combo_entries.h"
#include "platform/controls/detail/text_limit.h"
#include "platform/window/clipboard_x11.h"
#include "platform/window/messages.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window_record.h"

#include <QAbstractItemView>
#include <QStringList>

namespace platform {
namespace {

// Packs both ends into one result, the start in the low 16 bits and the end in the high ones: 2
// and 5 give 2 + 5 * 65536 = 327682.
LResult Selection(int start, int end) {
    return static_cast<LResult>(static_cast<std::uint32_t>(start) |
                                (static_cast<std::uint32_t>(end) << 16));
}

// Without a selection Qt gives -1 for its start, so the cursor position stands for both ends.
LResult SelectionOf(const QLineEdit* edit) {
    if (edit->hasSelectedText())
        return Selection(edit->selectionStart(), edit->selectionEnd());
    return Selection(edit->cursorPosition(), edit->cursorPosition());
}

// A negative end, or one past the text, means the end of the text: 0 and -1 select everything.
void SetSelection(QLineEdit* edit, long start, long end) {
    long length = edit->text().size();
    if (end < 0 || end > length)
        end = length;
    if (start < 0)
        start = 0;
    // Qt takes a start and a length, not an end. A start after the end gives a negative length,
    // which Qt selects backwards: 5 and 2 become 5 and -3.
    edit->setSelection(static_cast<int>(start), static_cast<int>(end - start));
}

// Shared by the edit control and the combo box's edit field; the result is 1 for a command it
// knows and 0 for any other message.
LResult EditCommand(QLineEdit* edit, unsigned message) {
    switch (message) {
    case WM_CUT:
        edit->cut();
        return 1;
    case WM_COPY:
        edit->copy();
        return 1;
    case WM_PASTE:
        PasteIntoEdit(edit);
        return 1;
    case WM_CLEAR:
        edit->del();
        return 1;
    }
    return 0;
}

// Inserting and deleting entries keep the selected entry, as the list's own index would;
// deleting the selected one leaves none selected (Qt would pick another, or the first
// entry of an empty list). The edit field keeps its text.
void ChangeEntries(ComboWidget* combo, int at, bool insert, const QString& text) {
    // Both are read before the change, since Qt may move the selection and rewrite the edit field
    // during it. It also selects the first entry put into an empty box, which setting the index
    // again undoes.
    int selected = combo->currentIndex();
    QString edit_text = combo->currentText();
    combo->Quietly([&] {
        if (insert)
            combo->insertItem(at, text);
        else
            combo->removeItem(at);
        // With entry 3 selected, inserting at 1 makes it 4, deleting 1 makes it 2 and deleting 3
        // makes it -1. A change below the selected entry leaves the index alone.
        if (selected >= 0 && selected >= at)
            selected = insert ? selected + 1 : (selected == at ? -1 : selected - 1);
        combo->setCurrentIndex(selected);
        // Clearing the selection empties the edit field in Qt, so the saved text is put back after
        // the index is set, not before.
        if (combo->isEditable() && selected < 0)
            combo->setEditText(edit_text);
    });
}

// Many entries in one change of the list (row by row the box would take its time over
// each), the selection kept on the entry it was on.
void InsertEntries(ComboWidget* combo, int at, const QStringList& texts) {
    auto* entries = dynamic_cast<ComboEntries*>(combo->model());
    if (!entries)
        return;
    int selected = combo->currentIndex();
    combo->Quietly([&] {
        entries->InsertTexts(at, texts);
        // With entry 2 selected, five texts put in at 0 move the selection to 7; an entry above
        // the insertion point keeps its index.
        if (selected >= at)
            combo->setCurrentIndex(selected + static_cast<int>(texts.size()));
    });
}

// Whether the window is the combo box or its edit field.
bool WithinCombo(WindowHandle window, const Window* combo) {
    // The handle comes from a message and may be null, so IsWindow has to pass before the parent
    // is read.
    return IsWindow(window) && (window == combo || window->parent == combo);
}

} // namespace

LResult ButtonProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (dynamic_cast<StaticWidget*>(window->widget.data())) // a group box
        return StaticProc(window, message, wparam, lparam);
    auto* button = dynamic_cast<ButtonWidget*>(window->widget.data());
    if (!button)
        return DefWindowProc(window, message, wparam, lparam);
    switch (message) {
    case WM_SETTEXT:
        button->SetCaption(TextOf(lparam));
        return 1;
    case WM_GETTEXT:
        return static_cast<LResult>(
            CopyText(button->text(), reinterpret_cast<char*>(lparam), wparam));
    case WM_GETTEXTLENGTH:
        return TextLength(button->text());
    case BM_SETSTATE:
        // Changes only how the button looks: setDown emits no clicked signal, so the parent hears
        // nothing. BM_CLICK below does emit it, and BN_CLICKED follows, unless the button is
        // disabled.
        button->setDown(wparam != 0);
        return 0;
    case BM_GETSTATE:
        return button->isDown() ? 1 : 0;
    case BM_CLICK:
        button->click();
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // A push button answers the space bar only; Enter is the dialog step's.
        if (wparam != VK_SPACE)
            return 0;
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// Serves labels, icons and black rectangles, and also group boxes, which arrive through
// ButtonProc. The text is kept in the widget, so reading and setting it go there directly.
LResult StaticProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* label = dynamic_cast<StaticWidget*>(window->widget.data());
    if (!label)
        return DefWindowProc(window, message, wparam, lparam);
    switch (message) {
    case WM_SETTEXT:
        label->SetText(TextOf(lparam));
        return 1;
    case WM_GETTEXT:
        return static_cast<LResult>(
            CopyText(label->Text(), reinterpret_cast<char*>(lparam), wparam));
    case WM_GETTEXTLENGTH:
        return TextLength(label->Text());
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// Answers the box's messages from the widget's state. Changes to entries, selection or text run
// inside Quietly, so that the program's own messages do not come back to the parent as
// notifications. Requests that can't be met, such as an index out of range or an edit command on a
// box without a field, mostly return CB_ERR.
LResult ComboBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* combo = dynamic_cast<ComboWidget*>(window->widget.data());
    if (!combo)
        return DefWindowProc(window, message, wparam, lparam);
    // The signed cast lets an index of -1 arrive as -1. The value has meaning only for the
    // messages that carry an index in wparam.
    auto index = static_cast<int>(static_cast<LParam>(wparam));
    switch (message) {
    case CB_ADDSTRING:
        ChangeEntries(combo, combo->count(), true, TextOf(lparam));
        // The new entry is the last one: adding to four entries makes five and returns index 4.
        return combo->count() - 1;
    case CB_INSERTSTRING:
        // A negative index appends. An index equal to the count is accepted too and does the same;
        // only one beyond it fails.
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
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(list->count));
        for (std::size_t i = 0; i < list->count; ++i)
            texts.append(QString::fromStdString(list->texts[i]));
        InsertEntries(combo, index, texts);
        return index;
    }
    case CB_DELETESTRING:
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        ChangeEntries(combo, index, false, QString());
        // Unlike the insertions, which return an index, a deletion returns how many entries
        // remain.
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
        // A negative index is a request to clear the selection. It is carried out, and the answer
        // is CB_ERR all the same.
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
        // The list is toggled only when its state differs from the one asked for, so a repeated
        // request does nothing.
        if (wparam && !combo->view()->isVisible())
            combo->showPopup();
        else if (!wparam && combo->view()->isVisible())
            combo->hidePopup();
        return 1;
    case CB_GETDROPPEDSTATE:
        return combo->view()->isVisible() ? 1 : 0;
    case CB_LIMITTEXT:
        // Only a box with an edit field has a line edit; a plain drop-down list refuses the edit
        // messages.
        if (!combo->lineEdit())
            return CB_ERR;
        LimitTextCharacters(combo->lineEdit(), static_cast<int>(wparam));
        return 1;
    case CB_GETEDITSEL:
        return combo->lineEdit() ? SelectionOf(combo->lineEdit()) : CB_ERR;
    case CB_SETEDITSEL:
        if (!combo->lineEdit())
            return CB_ERR;
        // Both ends come packed in lparam as signed 16-bit halves. A high half of 0xFFFF is read
        // as -1, so 0xFFFF0000 selects from 0 to the end of the text.
        SetSelection(combo->lineEdit(),
                     static_cast<std::int16_t>(LowWord(static_cast<std::uintptr_t>(lparam))),
                     static_cast<std::int16_t>(HighWord(static_cast<std::uintptr_t>(lparam))));
        return 1;
    case WM_SETTEXT:
        if (!combo->isEditable())
            return CB_ERR;
        // Only the edit field changes: the selected entry stays as it is, even if the text no
        // longer matches it.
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
        // wparam names the window on the other side of the focus change. A move between the box
        // and its own edit field stays within the control, so the parent is not told.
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

// Serves both edit controls that stand alone and the edit field inside a combo box. The two differ
// only in how focus changes are reported.
LResult EditProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* edit = qobject_cast<QLineEdit*>(window->widget.data());
    if (!edit)
        return DefWindowProc(window, message, wparam, lparam);
    Window* combo =
        window->parent && window->parent->kind == ClassKind::ComboBox ? window->parent : nullptr;
    switch (message) {
    case WM_SETTEXT: {
        QString text = TextOf(lparam);
        // The style is applied here to text the program sets.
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
        // Here each end has a parameter of its own, not half of one as in CB_SETEDITSEL. The
        // signed cast keeps an end of -1 negative, which SetSelection relies on.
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
        // Qt's insert replaces the selected text, or inserts at the cursor if there is none.
        edit->insert(TextOf(lparam));
        return 1;
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
        return EditCommand(edit, message);
    case WM_KILLFOCUS:
    case WM_SETFOCUS: {
        auto other = reinterpret_cast<WindowHandle>(wparam);
        bool lost = message == WM_KILLFOCUS;
        // An edit field in a combo box reports focus in the box's name, with the box's codes, and
        // only when the focus enters or leaves the whole control. One that stands alone reports
        // each change itself.
        if (!combo)
            NotifyParent(window, lost ? EN_KILLFOCUS : EN_SETFOCUS);
        else if (!WithinCombo(other, combo))
            NotifyParent(combo, lost ? CBN_KILLFOCUS : CBN_SETFOCUS);
        return 0;
    }
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// The table is static, so the returned pointers stay valid while the program runs. A kind that has
// no row gives null.
const ClassRecord* ControlClassRecord(ClassKind kind) {
    static const ClassRecord classes[] = {
        {WindowClass{0, DefDlgProc, 0, 30, nullptr, nullptr, COLOR_BTNFACE + 1, 0, "#dialog"},
         ClassKind::Dialog},
        {WindowClass{0, ButtonProc, 0, 0, nullptr, nullptr, 0, 0, "Button"}, ClassKind::Button},
        {WindowClass{0, StaticProc, 0, 0, nullptr, nullptr, 0, 0, "Static"}, ClassKind::Static},
        {WindowClass{0, ComboBoxProc, 0, 0, nullptr, nullptr, 0, 0, "ComboBox"},
         ClassKind::ComboBox},
        {WindowClass{0, EditProc, 0, 0, nullptr, nullptr, 0, 0, "Edit"}, ClassKind::Edit},
    };
    for (const ClassRecord& record : classes)
        if (record.kind == kind)
            return &record;
    return nullptr;
}

} // namespace platform
