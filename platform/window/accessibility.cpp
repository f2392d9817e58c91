// The giving of a template's words and the watch of submenus, as the accessibility layer
// entered them.
#include "platform/window/accessibility.h"

namespace platform {
namespace {

AttachWordsProc& Entered() {
    static AttachWordsProc attach = nullptr;
    return attach;
}

SubmenuMadeProc& EnteredSubmenuMade() {
    static SubmenuMadeProc told = nullptr;
    return told;
}

} // namespace

void EnterAttachWords(AttachWordsProc attach) {
    Entered() = attach;
}

void AttachAccessibility(const DialogTemplate& source, const std::vector<Window*>& made) {
    if (Entered())
        Entered()(source, made);
}

void EnterSubmenuMade(SubmenuMadeProc told) {
    EnteredSubmenuMade() = told;
}

void TellSubmenuMade(QMenu* submenu, QMenu* parent) {
    if (EnteredSubmenuMade())
        EnteredSubmenuMade()(submenu, parent);
}

} // namespace platform
