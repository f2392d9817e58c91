// Typing "%" runs the percent command, as on a calculator's keyboard. The key tables bind
// no key to it, so this one-row table is translated beside the table in force.
#pragma once

#include "platform/base/window_types.h"

namespace shell {

platform::KeyTableHandle PercentKeyTable();

} // namespace shell
