// The Qt side of a font, for the controls that are given one (WM_SETFONT).
#pragma once

#include "platform/draw/font.h"

#include <QFont>

namespace platform {

// The font as made; the desktop's default font for null.
QFont FontQFont(FontHandle font);

} // namespace platform
