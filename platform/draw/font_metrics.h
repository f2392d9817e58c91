// Measuring the font selected into a device context, and the screen's resolution.
#pragma once

#include "platform/draw/draw_context.h"

namespace platform {

// Measured from the font actually made, in pixels.
struct TextMetrics {
    int height = 0; // the cell: ascent + descent
    int ascent = 0;
    int descent = 0;
    int ave_char_width = 0; // the face's average character width
    int max_char_width = 0;
    int weight = 0; // 100 to 900
    int italic = 0; // 1 for an italic or oblique face
};

int GetTextMetrics(DCHandle dc, TextMetrics* metrics);

// Copies the face name of the font made (up to count - 1 characters and a zero byte) and
// returns the number of characters copied; 0 for no context or no room.
int GetTextFace(DCHandle dc, int count, char* face);

enum : int { LOGPIXELSX = 88, LOGPIXELSY = 90 }; // the old platform's numbers

// The screen's logical pixels per inch across (LOGPIXELSX) or down (LOGPIXELSY).
int GetDeviceCaps(DCHandle dc, int index);

} // namespace platform
