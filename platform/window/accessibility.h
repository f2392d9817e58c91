// Inside platform/ only: the words of a template given to its controls, which the
// accessibility layer above the windows (platform/access) gives; it enters the giving once,
// with the application; before that, and without it, the controls have none.
#pragma once

#include "platform/window/window_record.h"

#include <vector>

namespace platform {

using AttachWordsProc = void (*)(const DialogTemplate& source, const std::vector<Window*>& made);

void EnterAttachWords(AttachWordsProc attach);

// Gives the controls made from the template their words (made[i] from control i).
void AttachAccessibility(const DialogTemplate& source, const std::vector<Window*>& made);

} // namespace platform
