// The edit class: single-line edit fields, and the edit field of a combo box, which is a
// window of its own (COMBO_EDIT_ID inside the box). ES_UPPERCASE turns what is typed or
// pasted to upper case.
#include "platform/controls/detail/edit_text.h"
#include "platform/controls/detail/text_limit.h"
#include "platform/window/control_classes.h"
#include "platform/window/messages.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window.h"

#include <QLineEdit>
#include <QValidator>

namespace platform {
namespace {

class UpperCaseValidator : public QValidator {
  public:
    explicit UpperCaseValidator(QObject* parent) : QValidator(parent) {}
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
    setFrame((style & WS_CAPTION) == WS_BORDER);
    setReadOnly((style & ES_READONLY) != 0);
    if (style & ES_UPPERCASE)
        setValidator(new UpperCaseValidator(this));
}

LResult EditProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* edit = qobject_cast<QLineEdit*>(window->widget.data());
    if (!edit)
        return DefWindowProc(window, message, wparam, lparam);
    Window* combo =
        window->parent && window->parent->kind == ClassKind::ComboBox ? window->parent : nullptr;
    switch (message) {
    case WM_SETTEXT: {
        QString text = TextOf(lparam);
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
        if (!combo)
            NotifyParent(window, lost ? EN_KILLFOCUS : EN_SETFOCUS);
        else if (!WithinCombo(other, combo))
            NotifyParent(combo, lost ? CBN_KILLFOCUS : CBN_SETFOCUS);
        return 0;
    }
    }
    return DefWindowProc(window, message, wparam, lparam);
}

QWidget* MakeEdit(Window* window, QWidget* parent, const ControlSpec& spec) {
    auto* edit = new EditWidget(parent, spec.style);
    edit->setText(spec.text);
    QObject::connect(edit, &QLineEdit::textEdited, window->link,
                     [window] { NotifyParent(window, EN_CHANGE); });
    return edit;
}

constexpr ControlKind kKinds[] = {ControlKind::Edit};

} // namespace

// Edit fields keep Qt's own accessibility interface; they take their name from the widget.
extern const ControlClass kEditClass = {
    {WindowClass{0, EditProc, 0, 0, nullptr, nullptr, 0, 0, "Edit"}, ClassKind::Edit, &kEditClass},
    kKinds,
    MakeEdit,
};

} // namespace platform
