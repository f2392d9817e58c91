/*
 * Builds the one KeypadShell on the first call of TheShell.
 */
#include "shell/keypad_shell.h"

namespace shell {

KeypadShell& TheShell() {
    static KeypadShell shell;
    return shell;
}

} // namespace shell
