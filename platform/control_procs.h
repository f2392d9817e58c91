// Inside platform/ only: the procedures of the platform's control classes.
#pragma once

#include "platform/window_types.h"

namespace platform {

LResult ButtonProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
LResult StaticProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
LResult ComboBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
LResult EditProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);

} // namespace platform
