// The factory of our interfaces, and the words of a template given to its controls.
#include "platform/access/accessible.h"

#include "platform/access/detail/accessible_menu.h"
#include "platform/controls/window_accessible.h"
#include "platform/window/accessibility.h"
#include "platform/window/control_classes.h"
#include "platform/window/frame_widget.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>

namespace platform {
namespace {

// A top-level window: a dialog (of the dialog class, or with a dialog frame) or a frame,
// named by its title.
class FrameAccessible : public WindowAccessible {
  public:
    explicit FrameAccessible(QWidget* widget) : WindowAccessible(widget, QAccessible::Window) {}
    QAccessible::Role role() const override;
    // The window's widgets, then the words last announced at it (announce.h).
    int childCount() const override {
        return WindowAccessible::childCount() + (NoteOf(widget()) ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        QAccessibleInterface* note = NoteOf(widget());
        return note && index == WindowAccessible::childCount() ? note
                                                               : WindowAccessible::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == NoteOf(widget()) ? WindowAccessible::childCount()
                                                  : WindowAccessible::indexOfChild(child);
    }

  private:
    mutable QAccessible::Role known_ = QAccessible::Window; // kept while the window goes
};

QAccessible::Role FrameAccessible::role() const {
    if (Window* window = Record())
        known_ = (window->style & DS_MODALFRAME) || window->kind == ClassKind::Dialog
                     ? QAccessible::Dialog
                     : QAccessible::Window; // a frame
    return known_;
}

// Our menu items, frames, and the controls of the class table, each by its row.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return MenuItemAccessibleFor(object);
    if (auto* frame = dynamic_cast<FrameWidget*>(object))
        return new FrameAccessible(frame);
    for (const ControlClass* row : ControlClasses())
        if (row->accessible)
            if (QAccessibleInterface* made = row->accessible(object))
                return made;
    return nullptr;
}

const ControlAccess* FindAccess(const DialogTemplate& source, std::uint16_t id) {
    for (int i = 0; id && i < source.access_count; ++i)
        if (source.access[i].control == id)
            return &source.access[i];
    return nullptr;
}

// Edit fields and list boxes keep Qt's own interfaces (a list's lines are its items); they
// take their name from the widget.
void NameEditField(Window* control) {
    QWidget* edit = nullptr;
    if (auto* combo = dynamic_cast<QComboBox*>(control->widget.data()))
        edit = combo->lineEdit();
    else if (dynamic_cast<QLineEdit*>(control->widget.data()) ||
             dynamic_cast<QListView*>(control->widget.data()))
        edit = control->widget.data();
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

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
    EnterAttachWords(AttachWords);
    EnterSubmenuMade(TellMenuBackOnClose);
    for (const ControlClass* row : ControlClasses())
        if (row->install_accessibility)
            row->install_accessibility();
}

} // namespace platform
