// The light grey of the About box: its background, its labels' and its buttons'.
#pragma once

#include "platform/draw/draw_objects.h"

namespace info {

inline constexpr platform::ColorRef kAboutGrey = platform::RGB(192, 192, 192);

} // namespace info
