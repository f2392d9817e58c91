// The accessibility layer's answers, as it entered them.
#include "platform/window/accessibility.h"

namespace platform {
namespace {

AccessibilityHooks& Entered() {
    static AccessibilityHooks hooks;
    return hooks;
}

} // namespace

void EnterAccessibility(const AccessibilityHooks& hooks) {
    Entered() = hooks;
}

void AttachAccessibility(const DialogTemplate& source, const std::vector<Window*>& made) {
    if (Entered().attach)
        Entered().attach(source, made);
}

void TellNameChanged(QWidget* widget) {
    if (Entered().name_changed)
        Entered().name_changed(widget);
}

void TellValueChanged(QWidget* combo) {
    if (Entered().value_changed)
        Entered().value_changed(combo);
}

void TellSubmenuMade(QMenu* submenu, QMenu* parent) {
    if (Entered().submenu_made)
        Entered().submenu_made(submenu, parent);
}

} // namespace platform
