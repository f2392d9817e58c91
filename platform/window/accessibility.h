// Inside platform/ only: the words of a template given to its controls, and the watch of
// submenus, which the accessibility layer above the windows (platform/access) keeps; it
// enters them once, with the application; before that, and without it, nothing is done.
#pragma once

#include "platform/window/window_record.h"

#include <vector>

class QMenu;

namespace platform {

using AttachWordsProc = void (*)(const DialogTemplate& source, const std::vector<Window*>& made);

void EnterAttachWords(AttachWordsProc attach);

// Gives the controls made from the template their words (made[i] from control i).
void AttachAccessibility(const DialogTemplate& source, const std::vector<Window*>& made);

using SubmenuMadeProc = void (*)(QMenu* submenu, QMenu* parent);

void EnterSubmenuMade(SubmenuMadeProc told);

// A submenu was made in the parent: when it closes with the parent still open (Left,
// Esc), the reader is told the parent's marked item again, which no change of the
// parent's marks would tell.
void TellSubmenuMade(QMenu* submenu, QMenu* parent);

} // namespace platform
