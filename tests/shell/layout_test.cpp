// Layout arithmetic with the figures of a 7 x 16 layout unit, and the font request height.
#include "shell/layout.h"

#include <gtest/gtest.h>

namespace {

using shell::LayoutForm;

// The tests check computed window sizes and control rectangles against fixed pixel figures, and
// then check that the columns fit together at other sizes. A precision first becomes an extra
// width through ExtraWidth, and that value goes with the form and the layout unit into
// LayoutWindowSize and PlaceControl. The fixed figures hold for this unit only: horizontal
// measures are scaled by 7 / 4 and vertical ones by 16 / 8, with fractions dropped.
constexpr shell::LayoutUnits kUnits{7, 16};

// PlaceControl takes a table index while the cases name controls by command number, so this
// searches the table and returns the first match, or -1 when there is none.
int IndexOf(std::uint16_t command) {
    for (int i = 0; i < shell::kLayoutControlCount; ++i) {
        if (shell::kLayoutTable[i].command == command) {
            return i;
        }
    }
    return -1;
}

TEST(Layout, UnitsComeFromTheWiderFontAndTheButtonHeight) {
    EXPECT_EQ(shell::MeasureLayoutUnits(6, 16, 7).x, 7); // 66/10 and 77/10
    EXPECT_EQ(shell::MeasureLayoutUnits(9, 16, 7).x, 9); // 99/10 beats 77/10
    EXPECT_EQ(shell::MeasureLayoutUnits(6, 16, 7).y, 16);
    // Up to eight figures need no extra width; each one above adds 4, so fifteen give (15 - 8) * 4
    // = 28.
    EXPECT_EQ(shell::ExtraWidth(2), 0);
    EXPECT_EQ(shell::ExtraWidth(8), 0);
    EXPECT_EQ(shell::ExtraWidth(9), 4);
    EXPECT_EQ(shell::ExtraWidth(15), 28);
}

struct SizeCase {
    LayoutForm form;
    int precision;
    int width;
};

// The expected widths fit 321 units for the full form plus 3.5 times the extra width, and 253 plus
// 3 times for the compact one. At precision 15 the full form gives (321 + 98) * 7 / 4 = 733. The
// height of 286 is the same in both forms, with the last two arguments added.
TEST(Layout, WindowSizeFollowsTheFormAndThePrecision) {
    const SizeCase cases[] = {
        {LayoutForm::Full, 8, 561},  {LayoutForm::Compact, 8, 442},
        {LayoutForm::Full, 15, 733}, {LayoutForm::Compact, 15, 589},
        {LayoutForm::Full, 2, 561},  {LayoutForm::Compact, 2, 442},
        {LayoutForm::Full, 9, 586},  {LayoutForm::Compact, 9, 463},
    };
    for (const SizeCase& c : cases) {
        shell::WindowSize size =
            shell::LayoutWindowSize(c.form, kUnits, shell::ExtraWidth(c.precision), 20, 18);
        EXPECT_EQ(size.width, c.width) << "precision " << c.precision;
        EXPECT_EQ(size.height, 20 + 286 + 18);
    }
}

// The expected place lists left, top, width and height in pixels.
struct PlaceCase {
    std::uint16_t command;
    LayoutForm form;
    int precision;
    shell::ControlPlace place;
};

// The sums beside the cases are in layout units before scaling. For "&%" at precision 15 the extra
// width is 28, so 28 + 75 = 103, and 103 * 7 / 4 gives a left edge of 180.
TEST(Layout, ControlsStandInTheirWidenedColumns) {
    const PlaceCase cases[] = {
        {5026, LayoutForm::Full, 8, {376, 10, 175, 106}},
        {5026, LayoutForm::Compact, 8, {253, 10, 175, 106}},
        {5026, LayoutForm::Full, 15, {490, 10, 224, 106}},
        {5026, LayoutForm::Compact, 15, {351, 10, 224, 106}},
        {4, LayoutForm::Full, 8, {8, 10, 113, 28}},
        {4, LayoutForm::Full, 15, {8, 10, 162, 28}},
        {1, LayoutForm::Full, 15, {8, 250, 73, 28}},      // "O&Ff": 30 + b
        {5, LayoutForm::Full, 15, {98, 250, 73, 28}},     // "&Program": a + 40
        {41, LayoutForm::Compact, 15, {269, 10, 73, 28}}, // "&)": a + E + 110
        {37, LayoutForm::Full, 15, {180, 90, 73, 28}},    // "&%": E + 75
        {5027, LayoutForm::Full, 15, {180, 130, 162, 28}},
        {5031, LayoutForm::Full, 15, {351, 10, 129, 28}}, // "Fn5": 2E + 145, 65 + c
        {55, LayoutForm::Full, 15, {490, 50, 68, 28}},    // "&7": d + 215
        {56, LayoutForm::Full, 15, {567, 50, 68, 28}},    // "&8": f + 250
        {57, LayoutForm::Full, 15, {645, 50, 68, 28}},    // "&9": 3E + 285
        {55, LayoutForm::Compact, 15, {351, 50, 68, 28}}, // 2E + 145
        {56, LayoutForm::Compact, 15, {428, 50, 68, 28}}, // d + 180
        {57, LayoutForm::Compact, 15, {505, 50, 68, 28}}, // f + 215
        {47, LayoutForm::Full, 8, {498, 250, 52, 28}},
        {47, LayoutForm::Compact, 2, {376, 250, 52, 28}},
    };
    for (const PlaceCase& c : cases) {
        shell::ControlPlace place;
        ASSERT_TRUE(shell::PlaceControl(IndexOf(c.command), c.form, kUnits,
                                        shell::ExtraWidth(c.precision), place));
        EXPECT_EQ(place.left, c.place.left) << c.command << " at " << c.precision;
        EXPECT_EQ(place.top, c.place.top) << c.command << " at " << c.precision;
        EXPECT_EQ(place.width, c.place.width) << c.command << " at " << c.precision;
        EXPECT_EQ(place.height, c.place.height) << c.command << " at " << c.precision;
    }
}

// The controls missing from the compact form must be the last entries of the table, because one
// count separates them from the rest. A control meant for both forms has to go before that
// boundary.
TEST(Layout, CompactLayoutLeavesOutFn5ToFn11) {
    shell::ControlPlace place;
    for (int i = 0; i < shell::kLayoutControlCount; ++i) {
        bool shown = shell::PlaceControl(i, LayoutForm::Compact, kUnits, 0, place);
        EXPECT_EQ(shown, i < shell::kCompactControlCount) << i;
        EXPECT_TRUE(shell::PlaceControl(i, LayoutForm::Full, kUnits, 0, place)) << i;
    }
}

// At every precision, in both forms and at two font sizes, controls in the same row never
// overlap and all stand inside the window. The display's height holds its drop-down list;
// closed, it is one row high.
TEST(Layout, ColumnsNeverOverlapAndFitTheWindow) {
    // The second unit does not divide evenly by 4 or 8, so dropped fractions get a chance to make
    // neighbours collide.
    const shell::LayoutUnits units[] = {{7, 16}, {15, 33}};
    for (shell::LayoutUnits u : units) {
        for (LayoutForm form : {LayoutForm::Compact, LayoutForm::Full}) {
            for (int precision : {2, 8, 9, 10, 11, 12, 13, 14, 15}) {
                int e = shell::ExtraWidth(precision);
                int window_width = shell::LayoutWindowSize(form, u, e, 0, 0).width;
                shell::ControlPlace places[shell::kLayoutControlCount];
                int shown[shell::kLayoutControlCount];
                for (int i = 0; i < shell::kLayoutControlCount; ++i) {
                    shown[i] = shell::PlaceControl(i, form, u, e, places[i]);
                    // At the first unit the open list makes the display 106 high, reaching from 10
                    // to 116 and across the rows below. One row is 14 * 16 / 8 = 28.
                    if (shell::kLayoutTable[i].command == shell::kDisplayControl) {
                        places[i].height = static_cast<std::int16_t>(14 * u.y / 8);
                    }
                    if (shown[i]) {
                        EXPECT_LE(places[i].left + places[i].width, window_width)
                            << "entry " << i << " at " << precision;
                    }
                }
                for (int i = 0; i < shell::kLayoutControlCount; ++i) {
                    for (int j = i + 1; j < shell::kLayoutControlCount; ++j) {
                        // An entry that is not shown has no place to compare, so its pairs are
                        // skipped.
                        if (!shown[i] || !shown[j]) {
                            continue;
                        }
                        const shell::ControlPlace& p = places[i];
                        const shell::ControlPlace& q = places[j];
                        // Two rectangles are apart if one ends at or before the start of the other
                        // on either axis; shared edges are allowed.
                        bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left ||
                                     p.top + p.height <= q.top || q.top + q.height <= p.top;
                        EXPECT_TRUE(apart)
                            << "entries " << i << " and " << j << " at " << precision;
                    }
                }
            }
        }
    }
}

struct HeightCase {
    int points;
    int dpi;
    int height;
};

// The heights are negative, which in a Windows font request means character height rather than
// cell height. In these cases a fraction goes up to the next pixel: 10 * 96 / 72 is 13.33 and
// gives 14, while 24 * 96 / 72 is exactly 32 and stays.
TEST(Layout, FontRequestHeightRoundsHalvesUp) {
    const HeightCase cases[] = {
        {8, 96, -11},   {10, 96, -14},  {24, 96, -32}, {8, 120, -14},
        {10, 120, -17}, {24, 120, -40}, {9, 72, -9},   {12, 96, -16},
    };
    for (const HeightCase& c : cases) {
        EXPECT_EQ(shell::FontRequestHeight(c.points, c.dpi), c.height)
            << c.points << " points at " << c.dpi;
    }
}

} // namespace
