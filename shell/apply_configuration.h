// ApplyConfiguration: lays the keypad window out anew from the layout table after a change
// of precision, font or layout form, and refreshes the memory captions and the display.
#pragma once

namespace shell {

struct KeypadShell;

void ApplyConfiguration(KeypadShell& shell);

} // namespace shell
