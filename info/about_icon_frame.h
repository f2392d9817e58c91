// The About box's icon frame: the program's icon at twice its size inside a one-pixel
// black frame on grey, drawn on the owner-drawn button, which is sized to fit it.
#pragma once

#include "platform/base/window_types.h"
#include "platform/window/messages.h"

namespace info {

// Draws the frame on the button of the draw request and resizes the button to the
// frame's width and height, 2 x icon + 6 pixels each way (70 x 70 for 32 x 32 icons).
void DrawIconFrame(const platform::DrawItem& item, platform::IconHandle icon);

} // namespace info
