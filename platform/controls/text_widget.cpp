// The painted texts: their widget, procedure and interface.
#include "platform/controls/detail/text_widget.h"

#include "platform/window/control_colour.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window.h"

namespace platform {

TextWidget::TextWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TextWidget::PaintColour(QPainter& painter, int type) {
    if (Window* window = WindowOf(this))
        PaintControlColour(painter, this, window, window->parent, type);
}

void TextWidget::SetText(const QString& text) {
    text_ = text;
    update();
    TellNameChanged(this);
}

LResult TextProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* label = dynamic_cast<TextWidget*>(window->widget.data());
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

QString StaticAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return WindowAccessible::text(t);
    if (role() != QAccessible::StaticText) {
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
    Window* window = Record();
    if (!(match & QAccessible::Labelled) || !window || !window->parent)
        return found;
    for (Window* sibling = window->parent->first_child; sibling; sibling = sibling->next_sibling)
        if (sibling->label == window && sibling->widget &&
            !dynamic_cast<TextWidget*>(sibling->widget.data()))
            if (QAccessibleInterface* named =
                    QAccessible::queryAccessibleInterface(sibling->widget.data()))
                found.append({named, QAccessible::Labelled});
    return found;
}

} // namespace platform
