// Inside platform/ only: the procedures of the platform's control classes.
#pragma once

#include "platform/window/window_record.h"

namespace platform {

LResult ButtonProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
LResult StaticProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
LResult ComboBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);
LResult EditProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);

// The record of the class of the kind: the dialog class and the control classes.
const ClassRecord* ControlClassRecord(ClassKind kind);

} // namespace platform
