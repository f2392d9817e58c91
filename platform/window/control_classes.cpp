// The class table of the controls, as the controls entered it, and the making of a
// control from its row.
#include "platform/window/control_classes.h"

#include "platform/window/detail/window_make.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"

#include <algorithm>

namespace platform {
namespace {

// Holds the table as a function-local static, an empty span until EnterControlClasses runs; until
// then a lookup by kind finds no row and MakeControl returns null.
std::span<const ControlClass* const>& Entered() {
    static std::span<const ControlClass* const> classes;
    return classes;
}

} // namespace

void EnterControlClasses(std::span<const ControlClass* const> classes) {
    // Only the view is stored, so the array of rows must outlive the windows made from it.
    Entered() = classes;
}

std::span<const ControlClass* const> ControlClasses() {
    return Entered();
}

// Searches in table order: a kind listed by two rows would be made by the earlier one.
const ControlClass* ControlClassOf(ControlKind kind) {
    for (const ControlClass* row : Entered())
        if (std::find(row->kinds.begin(), row->kinds.end(), kind) != row->kinds.end())
            return row;
    return nullptr;
}

Window* MakeControl(Window* parent, ControlKind kind, std::uint16_t id, const char* text,
                    std::uint32_t style, QRect place, std::uint16_t icon) {
    const ControlClass* row = ControlClassOf(kind);
    if (!row)
        return nullptr;
    Window* window = NewWindow(&row->record, style | WS_CHILD | WS_VISIBLE, parent, nullptr, id);
    window->control = kind;
    QWidget* widget =
        row->make(window, parent->client, {kind, style, QString::fromUtf8(text ? text : ""), icon});
    // The widget is attached before fit runs, as fit relies on it, and fit may change place, so
    // the geometry is set after it.
    AttachWidget(window, widget, widget);
    if (row->fit)
        row->fit(window, place);
    widget->setGeometry(place);
    widget->setEnabled(!(style & WS_DISABLED));
    widget->show();
    return window;
}

// Sent, not posted: the parent has acted when this returns and may even have destroyed the
// control.
void NotifyParent(WindowHandle control, std::uint16_t code) {
    if (!IsWindow(control) || !control->parent)
        return;
    SendMessage(control->parent, WM_COMMAND, control->id, MakeCommandLParam(control->number, code));
}

} // namespace platform
