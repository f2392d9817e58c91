// The calculator's command path without a window: keypad commands go to the core's
// processor and function-key commands to the player. quorvane-keys, the tests and the
// benchmarks use it; the calculator window routes through its own window procedure.
#pragma once

#include "core/keypad.h"
#include "programs/player.h"

namespace programs {

struct CommandRoute {
    core::Calculator* calculator = nullptr;
    Player* player = nullptr;
};

// A CommandHandler over a CommandRoute: a program's commands arrive as a button press's
// do, with notification 0.
void RouteCommand(void* route, CalcCommand command);

} // namespace programs
