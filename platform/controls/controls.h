// Inside platform/ only: the control classes (buttons, group boxes, statics, icons, combo
// boxes, edit fields, list boxes), entered once with the application into the windows' class table
// (platform/window/control_classes.h).
#pragma once

namespace platform {

void EnterControls();

} // namespace platform
