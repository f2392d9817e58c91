// The programs' pictures read as Qt's XPM reader reads them, and text of another form
// refused.
#include "platform/window/picture.h"
#include "resources/icon_pictures.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureTest, TheProgramsPicturesReadAsQtReadsThem) {
    for (const char* const* xpm : {resources::kCalculatorIcon, resources::kInstallerIcon}) {
        const QImage own = platform::PictureImage(xpm);
        const QImage qt(xpm);
        // Two null images compare equal, so without this check a picture that both readers refused
        // would pass.
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(own.format(), qt.format());
        EXPECT_EQ(own, qt);
    }
    // The header reads as width 2, height 1, two colours and one character per pixel, so the row
    // "ab" is one #102030 pixel and one white one. No colour is transparent here.
    const char* const opaque[] = {"2 1 2 1", "a c #102030", "b c #ffffff", "ab"};
    EXPECT_EQ(platform::PictureImage(opaque), QImage(opaque));
}

TEST(PictureTest, TextOfAnotherFormIsRefused) {
    // Each text below breaks the accepted form in one way, such as five hex digits in a colour, a
    // row of one pixel where the width is 2, or a width of 0.
    const char* const two_per_pixel[] = {"1 1 1 2", "aa c #000000", "aa"};
    const char* const colour_name[] = {"1 1 1 1", "a c red", "a"};
    const char* const short_colour[] = {"1 1 1 1", "a c #00000", "a"};
    const char* const no_number[] = {"1 x 1 1", "a c #000000", "a"};
    const char* const more_in_header[] = {"1 1 1 1 0 0", "a c #000000", "a"};
    const char* const short_row[] = {"2 1 1 1", "a c #000000", "a"};
    const char* const unknown_key[] = {"1 1 1 1", "a c #000000", "b"};
    const char* const no_pixels[] = {"0 1 1 1", "a c #000000", ""};
    for (const char* const* xpm : {two_per_pixel, colour_name, short_colour, no_number,
                                   more_in_header, short_row, unknown_key, no_pixels}) {
        EXPECT_TRUE(platform::PictureImage(xpm).isNull()) << xpm[0] << " / " << xpm[1];
    }
}

} // namespace
