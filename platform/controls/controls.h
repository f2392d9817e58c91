// Inside platform/ only: the control classes (buttons, statics, combo boxes, edit fields)
// and the dialog class, entered once with the application.
#pragma once

namespace platform {

void EnterControls();

} // namespace platform
