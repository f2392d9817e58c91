// Making the controls: their records, widgets and notifications, by their kind.
#include "platform/controls/controls.h"

#include "platform/controls/control_widgets.h"
#include "platform/controls/detail/control_procs.h"
#include "platform/window/control_classes.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"

namespace platform {
namespace {

// Several kinds share a class and so a window procedure. A group box counts as a button here
// although its widget is a StaticWidget; ButtonProc hands its messages on to StaticProc for that
// reason.
ClassKind ClassOfControl(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::OwnerDrawButton:
    case ControlKind::GroupBox:
        return ClassKind::Button;
    case ControlKind::Label:
    case ControlKind::Icon:
    case ControlKind::BlackRect:
        return ClassKind::Static;
    case ControlKind::DropDownList:
    case ControlKind::DropDown:
        return ClassKind::ComboBox;
    case ControlKind::Edit:
        return ClassKind::Edit;
    }
    return ClassKind::Static;
}

// Makes the widget and ties the user's actions on it to notifications for the parent. The window's
// link is the context of each connection, so the connection ends when the link is destroyed.
// Statics get none, as they report nothing.
QWidget* MakeControlWidget(Window* window, QWidget* parent, ControlKind kind, std::uint32_t style,
                           const QString& text, std::uint16_t icon) {
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::OwnerDrawButton: {
        auto* button = new ButtonWidget(parent, kind);
        button->SetCaption(text);
        QObject::connect(button, &QAbstractButton::clicked, window->link,
                         [window] { NotifyParent(window, BN_CLICKED); });
        return button;
    }
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::Icon:
    case ControlKind::BlackRect: {
        auto* label = new StaticWidget(parent, kind);
        label->SetText(text);
        if (kind == ControlKind::Icon)
            label->SetIcon(LoadIcon(icon));
        // A group box is seen through: clicks reach the controls it frames, whatever
        // the order they were made in.
        if (kind == ControlKind::GroupBox)
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }
    case ControlKind::DropDownList:
    case ControlKind::DropDown: {
        auto* combo = new ComboWidget(parent, kind == ControlKind::DropDown);
        // Qt emits this signal for the program's changes too. Those run inside Quietly, and the
        // check keeps them from being reported as the user's choice.
        QObject::connect(combo, &QComboBox::currentIndexChanged, window->link, [window, combo] {
            if (!combo->Quiet())
                NotifyParent(window, CBN_SELCHANGE);
        });
        return combo;
    }
    case ControlKind::Edit: {
        auto* edit = new EditWidget(parent, style);
        edit->setText(text);
        // Qt emits textEdited for typing but not for setText, so setting the text from the program
        // sends no EN_CHANGE.
        QObject::connect(edit, &QLineEdit::textEdited, window->link,
                         [window] { NotifyParent(window, EN_CHANGE); });
        return edit;
    }
    }
    return nullptr;
}

// The edit field of a combo box is a window of its own, COMBO_EDIT_ID inside the box.
void MakeComboEdit(Window* combo_window, ComboWidget* combo) {
    Window* edit = NewWindow(BuiltinClass(ClassKind::Edit), WS_CHILD | WS_VISIBLE, combo_window,
                             nullptr, COMBO_EDIT_ID);
    edit->control = ControlKind::Edit;
    // The line edit already belongs to the combo box; the new record only wraps it, so that it can
    // be addressed as a window with its own messages.
    AttachWidget(edit, combo->lineEdit(), combo->lineEdit());
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo_window->link,
                     [combo_window] { NotifyParent(combo_window, CBN_EDITCHANGE); });
}

// The record is made before the widget, because the widget's connections capture it. The geometry
// comes last, once the icon or combo box has had its say on the size.
Window* MakeControlOfKind(Window* parent, ControlKind kind, std::uint16_t id, const char* text,
                          std::uint32_t style, QRect place, std::uint16_t icon) {
    Window* window = NewWindow(BuiltinClass(ClassOfControl(kind)), style | WS_CHILD | WS_VISIBLE,
                               parent, nullptr, id);
    window->control = kind;
    QWidget* widget = MakeControlWidget(window, parent->client, kind, style,
                                        QString::fromUtf8(text ? text : ""), icon);
    AttachWidget(window, widget, widget);
    // An icon control takes the icon's own size.
    if (IconHandle shown = kind == ControlKind::Icon ? LoadIcon(icon) : nullptr)
        place.setSize(shown->pixmap.deviceIndependentSize().toSize());
    if (auto* combo = dynamic_cast<ComboWidget*>(widget)) {
        // The height asked for must be saved before it is overwritten. A request 120 high with a
        // hint of 24 leaves dropped_height at 120 and the closed box 24 high.
        window->dropped_height = place.height();
        place.setHeight(combo->sizeHint().height());
        if (kind == ControlKind::DropDown)
            MakeComboEdit(window, combo);
    }
    widget->setGeometry(place);
    widget->setEnabled(!(style & WS_DISABLED));
    widget->show();
    return window;
}

} // namespace

// Hands the window layer its two ways into the controls: finding a class record by kind, and
// making a control.
void EnterControls() {
    EnterControlClasses({ControlClassRecord, MakeControlOfKind});
}

} // namespace platform
