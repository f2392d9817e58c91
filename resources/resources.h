// The templates, menus, key tables and icons of both programs, by their numbers.
#pragma once

#include "platform/template_types.h"

#include <cstdint>

namespace resources {

// Null when there is no resource of that number.
const platform::DialogTemplate* FindDialogTemplate(std::uint16_t id);
const platform::MenuTemplate* FindMenuTemplate(std::uint16_t id);
const platform::KeyTable* FindKeyTable(std::uint16_t id);
const platform::IconImage* FindIconImage(std::uint16_t id);

} // namespace resources
