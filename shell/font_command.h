// The "&Font" command (40017): the font dialog on the button font's request, then both
// fonts made anew from the choice and the window laid out with them.
#pragma once

namespace shell {

struct KeypadShell;

void FontCommand(KeypadShell& shell);

} // namespace shell
