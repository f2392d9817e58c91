// What the interfaces of our windows and controls share.
#include "platform/controls/window_accessible.h"

#include "platform/base/accessible_words.h"
#include "platform/controls/detail/text_widget.h"
#include "platform/window/qt_bridge.h"

namespace platform {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The access name is returned as it stands; only the widget's text loses its mnemonic sign, so
// "&Name" gives "Name". The result is empty for a window that IsWindow refuses, or whose widget is
// no TextWidget and that has no access name. The cast only takes off const for the IsWindow call.
QString LabelWords(const Window* label) {
    if (!label || !IsWindow(const_cast<Window*>(label)))
        return {};
    if (label->access && label->access->name)
        return QString::fromUtf8(label->access->name);
    auto* widget = dynamic_cast<TextWidget*>(label->widget.data());
    return widget ? FromUtf8(WithoutMnemonic(widget->Text().toStdString())) : QString();
}

// Looked up from the widget at each call and not kept, and it may be null, so callers check it
// before use.
Window* WindowAccessible::Record() const {
    return WindowOf(widget());
}

const ControlAccess* WindowAccessible::Access() const {
    Window* window = Record();
    return window ? window->access : nullptr;
}

QString WindowAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description)
        if (const ControlAccess* access = Access(); access && access->description)
            return QString::fromUtf8(access->description);
    // Every other text, and a description the access words lack, is left to Qt's own answer.
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
WindowAccessible::relations(QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    Window* window = Record();
    // The label's handle is checked with IsWindow before its widget is read. This is the control's
    // side of the tie; StaticAccessible::relations gives the label's side, for controls that are
    // not painted texts themselves.
    if ((match & QAccessible::Label) && window && IsWindow(window->label) && window->label->widget)
        if (QAccessibleInterface* label =
                QAccessible::queryAccessibleInterface(window->label->widget.data()))
            found.append({label, QAccessible::Label});
    return found;
}

// A name set on the widget wins over everything. A label is used only when the control has no name
// among its access words, and its words are then final, even if empty; otherwise ControlName
// chooses from the access words, the template text and the caption.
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

QString WindowAccessible::Key() const {
    Window* window = Record();
    // The key tables are read from the top-level window, while the command looked up in them is
    // the control's own id.
    Window* top = TopLevelOf(window);
    if (!window || !top || top->key_tables.empty())
        return {};
    return FromUtf8(
        KeyOfCommand(top->key_tables.data(), static_cast<int>(top->key_tables.size()), window->id));
}

void TellNameChanged(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform
