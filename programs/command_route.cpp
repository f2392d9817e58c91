/*
 * The player is offered each command first; what it declines goes to the calculator's keypad
 * processor.
 */
#include "programs/command_route.h"

namespace programs {

void RouteCommand(void* route, CalcCommand command) {
    CommandRoute& to = *static_cast<CommandRoute*>(route);
    if (!ExecuteFunctionKeyCommand(*to.player, command)) {
        core::ExecuteKeypadCommand(*to.calculator, command, 0);
    }
}

} // namespace programs
