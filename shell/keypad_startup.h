// The keypad window's set-up, in its order: the class, the precision, the hidden window
// from template 501, the settings, the key names, the z-order and menu marks, the fonts,
// the key table, forwarding, ApplyConfiguration, the clamp, and the first showing.
#pragma once

#include <string>

namespace shell {

struct KeypadShell;

// Registers the window class "Quorvane" (its result is not examined).
void RegisterKeypadClass();

// Sets up and shows the keypad window from the settings file at settings_path, with the
// desktop's show command. True when the window exists.
bool StartKeypad(KeypadShell& shell, int show_command, const std::string& settings_path);

} // namespace shell
