// Each program's own resources, for its main to hand to the platform
// (platform::UseResources) before it makes a window.
#pragma once

#include "platform/window/program_resources.h"

namespace resources {

// The keypad, Program a Key, the About box and the banner; menus 507 and 111; key tables
// 509 and 510; the program icon.
extern const platform::ProgramResources kCalculatorResources;

// The installer's window and its icon.
extern const platform::ProgramResources kInstallerResources;

} // namespace resources
