/*
 * Turns XPM text into an 8-bit indexed QImage. PictureImage reads the header string first, because
 * its counts say where the colour lines and pixel rows start. The colour lines fill both the
 * image's colour table and a lookup from key character to index, and the rows are then translated
 * through that lookup. A string that breaks the expected form ends the reading with a null image.
 */
#include "platform/window/picture.h"

#include <array>
#include <charconv>
#include <string_view>

namespace platform {
namespace {

// The next number after blanks, its text taken off.
bool ReadNumber(std::string_view& text, int& value) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // from_chars skips no blanks itself. With no digits there, end stays at the start and nothing
    // is taken off.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc();
}

// A colour line: its key character, " c ", then #rrggbb or None (0: transparent).
bool ReadColour(std::string_view line, QRgb& colour) {
    if (line.size() < 5 || line.substr(1, 3) != " c ")
        return false;
    const std::string_view value = line.substr(4);
    if (value == "None") {
        colour = 0;
        return true;
    }
    if (value.size() != 7 || value[0] != '#')
        return false;
    unsigned rgb = 0;
    const char* last = value.data() + value.size();
    // end must reach last, so a stray character among the six digits refuses the line. #102030
    // gives 0x102030, and qRgb below adds the opaque alpha: 0xff102030.
    const auto [end, error] = std::from_chars(value.data() + 1, last, rgb, 16);
    if (error != std::errc() || end != last)
        return false;
    colour = qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
    return true;
}

} // namespace

QImage PictureImage(const char* const* xpm) {
    std::string_view header = xpm[0];
    int width = 0, height = 0, colours = 0, per_pixel = 0;
    if (!ReadNumber(header, width) || !ReadNumber(header, height) || !ReadNumber(header, colours) ||
        !ReadNumber(header, per_pixel) || !header.empty() || per_pixel != 1 || width <= 0 ||
        height <= 0 || colours <= 0 || colours > 256)
        return {};
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(colours);
    std::array<int, 256> index_of; // by key character; -1: no colour
    index_of.fill(-1);
    for (int i = 0; i < colours; ++i) {
        const std::string_view line = xpm[1 + i];
        QRgb colour = 0;
        if (!ReadColour(line, colour))
            return {};
        image.setColor(i, colour);
        // The cast keeps characters above 127 from becoming negative indexes. A key listed twice
        // stands for its later colour.
        index_of[static_cast<unsigned char>(line[0])] = i;
    }
    for (int y = 0; y < height; ++y) {
        const std::string_view row = xpm[1 + colours + y];
        if (row.size() != static_cast<std::size_t>(width))
            return {};
        // QImage pads its rows to 4 bytes, so each row's start has to come from scanLine.
        uchar* pixels = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int index =
                index_of[static_cast<unsigned char>(row[static_cast<std::size_t>(x)])];
            if (index < 0)
                return {};
            pixels[x] = static_cast<uchar>(index);
        }
    }
    return image;
}

} // namespace platform
