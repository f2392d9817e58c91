// The tape as text: saved and copied lines, CSV values, and the kept tape's file read back
// as far as it is sound.
#include "shell/tape_text.h"

#include "core/display_format.h"
#include "core/eval_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Items = std::vector<std::string>;

// Newest first, as the tape lists them below the display.
const Items kTape = {"    1.2345679   8", "           5. -001", "         -7.5", "     ERROR.",
                     "          42."};

// The list is turned round, so the last item becomes the first line. Text only drops the padding
// on the left, while CSV also rewrites each number: "42." loses its bare point, and "5. -001"
// becomes 5e-001, with the gap before the exponent replaced by e. ERROR. is no number and stays as
// it is.
TEST(TapeText, SavedLinesAreOldestFirstWithoutPaddingAndCsvHoldsNumbers) {
    EXPECT_EQ(shell::SavedTapeText(kTape, shell::TapeFormat::Text),
              "42.\nERROR.\n-7.5\n5. -001\n1.2345679   8\n");
    EXPECT_EQ(shell::SavedTapeText(kTape, shell::TapeFormat::Csv),
              "42\nERROR.\n-7.5\n5e-001\n1.2345679e8\n");
    EXPECT_EQ(shell::SavedTapeText({}, shell::TapeFormat::Text), "");
    EXPECT_EQ(shell::SavedTapeText({"      12345.68"}, shell::TapeFormat::Csv), "12345.68\n");
}

// Only the ending of the file name counts, in any case. A folder called a.csv does not make its
// files CSV, nor does a name that is just "csv" without a point.
TEST(TapeText, TheNameChoosesCsv) {
    for (const char* csv : {"tape.csv", "/home/u/T.CSV", "x.Csv"}) {
        EXPECT_EQ(shell::TapeFormatOfName(csv), shell::TapeFormat::Csv) << csv;
    }
    for (const char* text : {"tape.txt", "tape", "csv", "/home/u/a.csv/tape", ".cs"}) {
        EXPECT_EQ(shell::TapeFormatOfName(text), shell::TapeFormat::Text) << text;
    }
}

TEST(KeptTape, WrittenAsShownNewestFirstAndCappedAtTheLimit) {
    EXPECT_EQ(shell::KeptTapeText({"          42.", "         7.5"}),
              "          42.\n         7.5\n");
    // Five items too many, with a distinct newest one in front, show that the cut takes the
    // oldest. Each item has 13 characters and a line end, hence 14 bytes a line.
    Items many(shell::kKeptTapeLimit + 5, "           1.");
    many.front() = "           9.";
    std::string text = shell::KeptTapeText(many);
    EXPECT_EQ(text.size(), shell::kKeptTapeLimit * 14);
    EXPECT_EQ(text.substr(0, 14), "           9.\n");
    // The limit holds for reading too. The call returns the number of items and rewrites the
    // string to just those lines, so the doubled text shrinks back to the first half.
    std::string twice = text + text;
    EXPECT_EQ(shell::ReadKeptTapeText(twice), shell::kKeptTapeLimit);
    EXPECT_EQ(twice, text);
}

// Whether the bytes read as a tape is separate from the number of items: an empty file is a tape
// with no items, while a file of bare line ends or notes also gives none but is not a tape.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string_view> items;
    bool reads_as_tape;
};

// A line that is no display text is left out, and the lines after it are read all the same;
// a file with no such line at all is no tape.
TEST(KeptTape, DamagedLinesAreLeftOutAndTheRestRead) {
    // The binary row passes its length, 9, because the bytes end in two NULs, and splits the
    // literal because the E after "\x7f" would count as a hex digit. A carriage return makes its
    // line unreadable, so only the line after it is kept.
    const ReadCase cases[] = {
        {"whole", "          42.\n         7.5\n", {"          42.", "         7.5"}, true},
        {"last line unended", "          42.\n         7.", {"          42.", "         7."}, true},
        {"a foreign line",
         "          5.\nhello world\n          7.\n",
         {"          5.", "          7."},
         true},
        {"a carriage return", "          42.\r\n          9.\n", {"          9."}, true},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0",
                     9),
         {},
         false},
        {"a line too long", std::string(40, ' ') + "1.\n          3.\n", {"          3."}, true},
        {"a blank line",
         "          42.\n\n          9.\n",
         {"          42.", "          9."},
         true},
        {"a bad exponent field", "    1.2345679 x8\n", {}, false},
        {"notes of the user's", "shopping:\nmilk\n", {}, false},
        {"almost numbers", "-\n1..2\n--1\n.\n  -.\n  -.5\n", {"  -.5"}, true},
        {"only line ends", "\n\n", {}, false},
        {"empty", "", {}, true},
    };
    for (const ReadCase& c : cases) {
        std::string kept;
        for (std::string_view item : c.items) {
            kept += std::string(item) + "\n";
        }
        // Reading rewrites its argument, so it works on a copy and c.bytes stays whole for the
        // last check. The expected text ends every item with a line end, so an unended last line
        // must gain one.
        std::string bytes = c.bytes;
        EXPECT_EQ(shell::ReadKeptTapeText(bytes), c.items.size()) << c.name;
        EXPECT_EQ(bytes, kept) << c.name;
        EXPECT_EQ(shell::ReadsAsKeptTape(c.bytes), c.reads_as_tape) << c.name;
    }
}

// Whatever the display can show reads back from the kept tape: every precision, values of
// every size and sign, the not-finite ones, and numbers being typed.
TEST(KeptTape, EveryDisplayTextIsATapeItem) {
    // The formatter takes the stack for every value, so the test stops here if it cannot be
    // created. It is released only after the last loop.
    core::EvalStack stack;
    ASSERT_TRUE(core::CreateEvalStack(stack));
    core::DisplayFormat format;
    const double values[] = {0.0,
                             1.0,
                             -1.0,
                             123.45,
                             -5.5,
                             2.0 / 3.0,
                             1e-5,
                             0.005,
                             1e20,
                             2.5e100,
                             -1e-300,
                             123456789.0,
                             12345.678,
                             1e308,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::nan("")};
    for (int precision : {2, 8, 9, 12, 15}) {
        core::SetPrecision(format, precision);
        for (double value : values) {
            // The text is copied in the same statement, so it does not depend on how long the
            // formatter's result lives.
            std::string text(core::FormatValue(format, stack, value).View());
            EXPECT_TRUE(shell::IsTapeItemText(text)) << precision << " [" << text << "]";
        }
        // Numbers being typed go through another formatter under the same precision, and some have
        // no decimal point yet.
        for (const char* entry : {"0", "0.", "123", "-0.5", "12345678"}) {
            std::string text(core::FormatEntry(format, entry).View());
            EXPECT_TRUE(shell::IsTapeItemText(text)) << precision << " [" << text << "]";
        }
    }
    core::ReleaseEvalStack(stack);
}

// The folder and the base name stay and only the extension changes, so the tape moves along with
// the settings file.
TEST(KeptTape, LivesBesideTheSettingsFile) {
    EXPECT_EQ(shell::KeptTapePath("/home/u/.config/quorvane/QUORVANE.INI"),
              "/home/u/.config/quorvane/QUORVANE.TAP");
}

} // namespace
