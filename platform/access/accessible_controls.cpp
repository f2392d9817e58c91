// The interfaces of our windows, buttons and painted texts.
#include "platform/access/detail/accessible_interfaces.h"

#include "platform/base/accessible_words.h"
#include "platform/controls/control_widgets.h"
#include "platform/window/qt_bridge.h"

namespace platform {
namespace {

// Answers what an accessibility client asks of windows, buttons and painted texts: role, name,
// key, relations, state and actions. Each answer is worked out afresh from the widget's Window
// record and the ControlAccess words attached to it, with Qt's own widget interface as the
// fallback. Buttons take their names through NameFor and their keys through Key, while painted
// texts build theirs from LabelWords. The record can be missing while the interface still exists,
// so it is tested before use.
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Words given in the template win over the painted text, whose mnemonic mark is taken out. The
// result is empty for a null or destroyed label, and for one without given words whose widget is
// not a StaticWidget.
QString LabelWords(const Window* label) {
    if (!label || !IsWindow(const_cast<Window*>(label)))
        return {};
    if (label->access && label->access->name)
        return QString::fromUtf8(label->access->name);
    auto* widget = dynamic_cast<StaticWidget*>(label->widget.data());
    return widget ? FromUtf8(WithoutMnemonic(widget->Text().toStdString())) : QString();
}

Window* WindowAccessible::Record() const {
    return WindowOf(widget());
}

const ControlAccess* WindowAccessible::Access() const {
    Window* window = Record();
    return window ? window->access : nullptr;
}

QString WindowAccessible::text(QAccessible::Text t) const {
    // Only the description is replaced by the template's words; any other kind of text, or a
    // control without a description, gets Qt's answer.
    if (t == QAccessible::Description)
        if (const ControlAccess* access = Access(); access && access->description)
            return QString::fromUtf8(access->description);
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
WindowAccessible::relations(QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    Window* window = Record();
    // The label is a separate window, so it is tested with IsWindow before its widget is read.
    if ((match & QAccessible::Label) && window && IsWindow(window->label) && window->label->widget)
        if (QAccessibleInterface* label =
                QAccessible::queryAccessibleInterface(window->label->widget.data()))
            found.append({label, QAccessible::Label});
    return found;
}

// The order decides the name: the widget's accessible name, then the label's words if the template
// gives no name, then whatever ControlName picks from the template's words, its text and the
// caption. A label that was set but has since been destroyed gives an empty name, not the caption.
QString WindowAccessible::NameFor(const QString& caption) const {
    if (!widget()->accessibleName().isEmpty())
        return widget()->accessibleName();
    Window* window = Record();
    const ControlAccess* access = window ? window->access : nullptr;
    if ((!access || !access->name) && window && window->label)
        return LabelWords(window->label);
    const char* template_text = window && window->template_text ? window->template_text : "";
    return FromUtf8(ControlName(access, template_text, caption.toStdString()));
}

// Key tables hang on the top-level window, not on the control, and the control's id is looked up
// in them as the command. Without tables the key is empty.
QString WindowAccessible::Key() const {
    Window* window = Record();
    Window* top = TopLevelOf(window);
    if (!window || !top || top->key_tables.empty())
        return {};
    return FromUtf8(
        KeyOfCommand(top->key_tables.data(), static_cast<int>(top->key_tables.size()), window->id));
}

QAccessible::Role FrameAccessible::role() const {
    // Without a record the role last worked out is returned, so a dialog does not turn into a
    // plain window while it is being destroyed.
    if (Window* window = Record())
        known_ = (window->style & DS_MODALFRAME) || window->kind == ClassKind::Dialog
                     ? QAccessible::Dialog
                     : QAccessible::Window; // a frame
    return known_;
}

// The note is counted after the widgets: with 3 widgets and a note the count is 4 and the note has
// index 3. child and indexOfChild must keep to the same numbering.
int FrameAccessible::childCount() const {
    return WindowAccessible::childCount() + (NoteOf(widget()) ? 1 : 0);
}

QAccessibleInterface* FrameAccessible::child(int index) const {
    if (QAccessibleInterface* note = NoteOf(widget());
        note && index == WindowAccessible::childCount())
        return note;
    return WindowAccessible::child(index);
}

int FrameAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child && child == NoteOf(widget()))
        return WindowAccessible::childCount();
    return WindowAccessible::indexOfChild(child);
}

// A button marked as a picture is reported as a graphic; actionNames and doAction ask this role,
// so such a button can't be pressed from here either.
QAccessible::Role ButtonAccessible::role() const {
    const ControlAccess* access = Access();
    return access && access->picture ? QAccessible::Graphic : QAccessible::PushButton;
}

QString ButtonAccessible::text(QAccessible::Text t) const {
    auto* button = static_cast<ButtonWidget*>(widget());
    switch (t) {
    case QAccessible::Name:
        return NameFor(button->text());
    case QAccessible::Accelerator:
        return Key();
    default:
        return WindowAccessible::text(t);
    }
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = WindowAccessible::state();
    // The cast is unchecked: this interface must be made for a ButtonWidget only.
    auto* button = static_cast<ButtonWidget*>(widget());
    state.pressed = button->isDown();
    state.defaultButton = button->isDefault();
    return state;
}

QStringList ButtonAccessible::actionNames() const {
    if (role() == QAccessible::Graphic)
        return {};
    return QStringList{pressAction()} + WindowAccessible::actionNames();
}

void ButtonAccessible::doAction(const QString& action) {
    auto* button = static_cast<ButtonWidget*>(widget());
    // A press on a disabled button or a picture is not clicked but handed to the base class, as
    // are other actions.
    if (action == pressAction() && button->isEnabled() && role() != QAccessible::Graphic)
        button->click();
    else
        WindowAccessible::doAction(action);
}

// Only the press action has a binding, and an empty key gives an empty list, not a list holding an
// empty string.
QStringList ButtonAccessible::keyBindingsForAction(const QString& action) const {
    if (action != pressAction())
        return {};
    QString key = Key();
    return key.isEmpty() ? QStringList() : QStringList{key};
}

QAccessible::Role StaticAccessible::role() const {
    switch (static_cast<StaticWidget*>(widget())->Kind()) {
    case ControlKind::Icon:
        return QAccessible::Graphic;
    case ControlKind::BlackRect:
        return QAccessible::Separator;
    default:
        return QAccessible::StaticText; // a label, as group-box captions are
    }
}

QString StaticAccessible::text(QAccessible::Text t) const {
    auto* label = static_cast<StaticWidget*>(widget());
    if (t != QAccessible::Name)
        return WindowAccessible::text(t);
    // Icons and black rectangles are named only by the template's words, never by a label or text;
    // without such words the name stays empty.
    if (label->Kind() == ControlKind::Icon || label->Kind() == ControlKind::BlackRect) {
        const ControlAccess* access = Access();
        return access && access->name ? QString::fromUtf8(access->name) : QString();
    }
    // A figure beside its label is said with it: "Available Memory: 23608168 k free".
    Window* window = Record();
    if (window && IsWindow(window->label))
        return LabelWords(window->label) + QLatin1Char(' ') + LabelWords(window);
    return LabelWords(window);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
StaticAccessible::relations(QAccessible::Relation match) const {
    // A text named by a label holds the label's words in its name, and no relation ties
    // the two: a reader reads a window's texts without those that a relation ties.
    auto found = QAccessibleWidget::relations(match);
    // The reverse of WindowAccessible::relations: there a control points to its label, here the
    // label finds its controls by searching its siblings for those whose label is this window.
    // Sibling texts are passed over, since their names already hold these words.
    Window* window = Record();
    if (!(match & QAccessible::Labelled) || !window || !window->parent)
        return found;
    for (Window* sibling = window->parent->first_child; sibling; sibling = sibling->next_sibling)
        if (sibling->label == window && sibling->widget &&
            !dynamic_cast<StaticWidget*>(sibling->widget.data()))
            if (QAccessibleInterface* named =
                    QAccessible::queryAccessibleInterface(sibling->widget.data()))
                found.append({named, QAccessible::Labelled});
    return found;
}

} // namespace platform
