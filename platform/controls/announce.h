// A few words for a screen reader, said once: what a command did that shows nowhere the
// reader is looking (a memory's new value). They take the reader's focus, never the
// keyboard's, as a new value of a drop-down list does.
#pragma once

#include "platform/base/window_types.h"

#include <string_view>

namespace platform {

// Says the words at the control's window, once the program's work of the moment is
// done; words announced again before then replace them. Nothing while no reader listens.
void Announce(WindowHandle control, std::string_view words);

} // namespace platform
