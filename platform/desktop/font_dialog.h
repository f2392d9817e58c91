// The font dialog: the user chooses a screen font, its style and its size, starting from
// a font request record and writing the choice back into it.
#pragma once

#include "platform/base/window_types.h"
#include "platform/draw/font.h"

namespace platform {

// The old platform's numbers.
enum : unsigned {
    CF_SCREENFONTS = 0x0001,         // fonts for the screen (every font here is one)
    CF_INITTOLOGFONTSTRUCT = 0x0040, // the dialog opens on the record's font
    CF_ANSIONLY = 0x0400,            // only fonts with the Latin characters of the ANSI set
    CF_LIMITSIZE = 0x2000,           // sizes from size_min to size_max points only
};

struct ChooseFontRequest {
    WindowHandle owner = nullptr; // blocked while the dialog is up
    LogFont* log_font = nullptr;  // read with CF_INITTOLOGFONTSTRUCT, written on OK
    int point_size = 0;           // the size chosen, in tenths of a point, written on OK
    unsigned flags = 0;
    int size_min = 0, size_max = 0;
};

// 1 when the user chose a font with OK: the record then holds its face, size (a character
// height in pixels of the screen), weight and slant; underline, strike-out, escapement,
// orientation and the precisions stay as they were. 0 for Cancel, and nothing changed.
int ChooseFont(ChooseFontRequest* request);

} // namespace platform
