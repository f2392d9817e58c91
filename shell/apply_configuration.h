// ApplyConfiguration: lays the keypad window out anew from the layout table after a change
// of precision, font or layout form, and refreshes the memory captions, the display and
// the precision's menu mark.
#pragma once

#include <cstdint>

namespace shell {

struct KeypadShell;

// The menu item of a precision: 40002 for currency, 40008 to 40015 for 8 to 15 figures.
std::uint16_t PrecisionMenuItem(int precision);

void ApplyConfiguration(KeypadShell& shell);

} // namespace shell
