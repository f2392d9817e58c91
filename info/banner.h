// The start-up banner: the program's name, version and makers in a small box, centred on
// the screen and topmost, that every start of the calculator shows first and that only
// its OK button (or Enter) ends.
#pragma once

#include "platform/base/window_types.h"

namespace info {

// The banner's box procedure.
platform::LResult BannerProc(platform::WindowHandle banner, unsigned message,
                             platform::WParam wparam, platform::LParam lparam);

// Runs the banner modally, with no owner, until OK; answers the box's result (0).
int RunBanner();

} // namespace info
