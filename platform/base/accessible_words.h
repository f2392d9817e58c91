// The words the accessibility layer gives for a control: captions without their "&",
// numbers without their padding, and the keys of the key tables as a reader says them.
// Plain text, no window: what a screen reader hears is decided here.
#pragma once

#include "platform/base/template_types.h"

#include <string>
#include <string_view>

namespace platform {

// "&&" is an "&"; any other "&" only marks the letter drawn underlined.
std::string WithoutMnemonic(std::string_view caption);
// The letter after the single "&" of a caption, upper case; 0 for none.
char MnemonicLetter(std::string_view caption);
// Without the blanks a fixed-width field pads it with.
std::string WithoutPadding(std::string_view text);
// A number as it is said: without padding, trailing zeros after the point, or a point
// left alone ("715.00000" is "715", "1.2500000e+005" is "1.25e+005"). Other text is
// only trimmed.
std::string SpokenNumber(std::string_view text);
// A control's name: the one of its words (or its caption without "&"), under the rule
// of AccessibleCaption for a caption other than its template's.
std::string ControlName(const ControlAccess* access, std::string_view template_caption,
                        std::string_view caption);
// The key of the first row of the tables (tried in order) bound to the command, as
// "O", "Alt+O", "Ctrl+Y", "F1", "Enter" or a typed character; a row with Shift gives
// way to one without. Empty when no row binds it.
std::string KeyOfCommand(const KeyTable* const* tables, int count, std::uint16_t command);
// A key of KeyOfCommand's as the accessibility bus writes a key binding, which a reader
// reads out: "<Control>c" for "Ctrl+C", "<Alt><Shift>o", "F5", "Return", "plus".
// Empty for an empty key.
std::string BindingOfKey(std::string_view key);

} // namespace platform
