// The factory of our interfaces, and the words of a template given to its controls.
#include "platform/access/accessible.h"

#include "platform/access/detail/accessible_interfaces.h"
#include "platform/base/accessible_words.h"
#include "platform/controls/control_widgets.h"
#include "platform/window/accessibility.h"
#include "platform/window/frame_widget.h"

#include <QAccessible>
#include <QLineEdit>

namespace platform {

void InstallAccessibleFilter(); // accessible_display.cpp

namespace {

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return MenuItemAccessibleFor(object);
    if (auto* frame = dynamic_cast<FrameWidget*>(object))
        return new FrameAccessible(frame);
    if (auto* button = dynamic_cast<ButtonWidget*>(object))
        return new ButtonAccessible(button);
    if (auto* label = dynamic_cast<StaticWidget*>(object))
        return new StaticAccessible(label);
    return ComboAccessibleFor(object);
}

const ControlAccess* FindAccess(const DialogTemplate& source, std::uint16_t id) {
    for (int i = 0; id && i < source.access_count; ++i)
        if (source.access[i].control == id)
            return &source.access[i];
    return nullptr;
}

// Edit fields keep Qt's own interface; they take their name from the widget.
void NameEditField(Window* control) {
    QLineEdit* edit = nullptr;
    if (auto* combo = dynamic_cast<ComboWidget*>(control->widget.data()))
        edit = combo->lineEdit();
    else
        edit = dynamic_cast<QLineEdit*>(control->widget.data());
    if (!edit)
        return;
    const ControlAccess* access = control->access;
    if (access->name)
        edit->setAccessibleName(QString::fromUtf8(access->name));
    else if (control->label)
        edit->setAccessibleName(LabelWords(control->label));
    if (access->description)
        edit->setAccessibleDescription(QString::fromUtf8(access->description));
}

void AttachWords(const DialogTemplate& source, const std::vector<Window*>& made) {
    for (std::size_t i = 0; i < made.size(); ++i) {
        made[i]->template_text = source.controls[i].text;
        made[i]->access = FindAccess(source, source.controls[i].id);
    }
    for (Window* control : made) {
        if (!control->access)
            continue;
        int label = control->access->label;
        if (label >= 0 && static_cast<std::size_t>(label) < made.size())
            control->label = made[static_cast<std::size_t>(label)];
        NameEditField(control);
    }
}

void TellName(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
    EnterAccessibility({AttachWords, TellName, TellComboValue, TellMenuBackOnClose});
    InstallAccessibleFilter();
}

} // namespace platform
