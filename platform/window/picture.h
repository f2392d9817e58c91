// The programs' pictures (IconImage) as images.
#pragma once

#include <QImage>

namespace platform {

// The picture of XPM text in the form IconImage describes (one character a pixel, each
// colour "#rrggbb" or "None"), as Qt's own XPM reader makes it: one byte a pixel, an index
// into the colours in the order listed (None transparent). A null image for text of any
// other form. Read here because Qt's reader
// parses with sscanf, whose code is 64 kB of the C library that nothing else at start reads.
QImage PictureImage(const char* const* xpm);

} // namespace platform
