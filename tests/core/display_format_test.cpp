// Display texts at precisions 8 and 15 and in currency mode, typed entries, reading back,
// and the locale-independent number conversions beneath them. This suite also runs with
// LC_ALL set to a comma-decimal locale, taken into the process as the desktop does.
#include <gtest/gtest.h>

#include <ostream>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>
#include <vector>

#include "core/display_format.h"
#include "core/eval_stack.h"
#include "core/number_text.h"
#include "core/value_caption.h"

namespace core_test {
namespace {

// Builds an expected display text: leading blanks, the mantissa, then one blank and the exponent
// if there is one. The exponent is passed in its three or four characters, so a positive one
// brings its own padding, as in "  8" or " 20".
std::string Text(int blanks, const char* mantissa, const char* exponent = nullptr) {
    std::string text(static_cast<std::size_t>(blanks), ' ');
    text += mantissa;
    if (exponent != nullptr) {
        text += ' ';
        text += exponent;
    }
    return text;
}

class FormatTest : public ::testing::Test {
  protected:
    // The empty name takes the locale from the environment, so the same tests run under a
    // comma-decimal locale when LC_ALL names one. The setting belongs to the process and stays in
    // force after this suite.
    static void SetUpTestSuite() { std::setlocale(LC_ALL, ""); }
    void SetUp() override { ASSERT_TRUE(core::CreateEvalStack(stack)); }
    void TearDown() override { core::ReleaseEvalStack(stack); }

    // Sets the precision on every call, so a test may mix precisions freely, but format is left at
    // the last one used.
    std::string Format(int precision, double value) {
        core::SetPrecision(format, precision);
        return std::string(core::FormatValue(format, stack, value).View());
    }

    core::DisplayFormat format;
    core::EvalStack stack;
};

#ifdef QUORVANE_EXPECT_COMMA_DECIMAL
// The comma-decimal registration must really run under such a locale, or it shows nothing.
TEST_F(FormatTest, TheProcessLocaleWritesACommaDecimal) {
    // A null locale name only asks for the current setting. If the environment's locale could not
    // be taken, the process is still in "C" and the test is skipped instead of failing.
    if (std::strcmp(std::setlocale(LC_ALL, nullptr), "C") == 0)
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine: "
                        "scripts/install-deps.sh --test makes it";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}
#endif

struct FormatCase {
    int precision;
    double value;
    std::string text;
};

// At precision 8 a text that ends in its point fills 13 columns and one with decimals 12, which
// keeps the digits before the point in line; an exponent adds four more. 123456789 is rounded to 8
// figures, while 2/3 gets 8 decimals after its leading digit, hence 9 figures. In currency mode
// 0.005 and 123456.78 show the fallback to figures, the first being too small for two decimals and
// the second too long.
const FormatCase kFormatCases[] = {
    {8, 0, Text(11, "0.")},
    {8, 123, Text(9, "123.")},
    {8, 123.45, Text(6, "123.45")},
    {8, -5.5, Text(8, "-5.5")},
    {8, 12345678, Text(4, "12345678.")},
    {8, 123456789, Text(3, "1.2345679", "  8")},
    {8, 0.5, Text(11, "5.", "-001")},
    {8, 2.0 / 3.0, Text(2, "6.66666667", "-001")},
    {8, 0.00001, Text(11, "1.", "-005")},
    {8, 1e20, Text(11, "1.", " 20")},
    {8, 2.5e100, Text(9, "2.5", "100")},
    {8, -1e-300, Text(10, "-1.", "-300")},
    {15, 123456789, Text(10, "123456789.")},
    {15, 0.5, Text(18, "5.", "-001")},
    {15, 1.0 / 3.0, Text(2, "3.333333333333333", "-001")},
    {2, 0, Text(10, "0.00")},
    {2, 123.45, Text(8, "123.45")},
    {2, -5.5, Text(9, "-5.50")},
    {2, 12345.678, Text(6, "12345.68")},
    {2, 0.01, Text(10, "0.01")},
    {2, 0.005, Text(11, "5.", "-003")},
    {2, 123456.78, Text(3, "123456.78")},
    {2, std::numeric_limits<double>::infinity(), Text(8, "inf")},
};

// Found by GoogleTest through the argument's namespace; it names the failing case by its input
// instead of dumping the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << "precision " << c.precision << " value " << c.value;
}

class FormatValueTest : public FormatTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatValueTest, WritesTheDisplayText) {
    // The 7 is there to be lost: its 8 bytes must still be on the stack after formatting. That
    // holds for the infinity in the table too, because currency mode writes it as "inf" and leaves
    // the stack alone.
    core::PushValue(stack, 7);
    EXPECT_EQ(Format(GetParam().precision, GetParam().value), GetParam().text);
    EXPECT_EQ(stack.Top, 8); // only a value that is not finite empties the stack
}

INSTANTIATE_TEST_SUITE_P(Display, FormatValueTest, ::testing::ValuesIn(kFormatCases));

TEST_F(FormatTest, NotFiniteShowsErrorAndEmptiesTheStack) {
    for (double value : {std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), std::nan("")}) {
        core::PushValue(stack, 7);
        EXPECT_EQ(Format(8, value), Text(7, "ERROR."));
        EXPECT_EQ(stack.Top, 0);
        // The first call emptied the stack, so it needs a new operand for the second check to mean
        // anything.
        core::PushValue(stack, 7);
        EXPECT_EQ(Format(15, value), Text(14, "ERROR."));
        EXPECT_EQ(stack.Top, 0);
    }
}

// A typed entry without a point is given one and fills the full width: 9 blanks and "123." make
// 13. Once the user has typed the point, the text is one column shorter, 8 blanks and "123.", the
// same width as an entry with decimals.
TEST_F(FormatTest, EntriesLineUpWithFinishedNumbers) {
    core::SetPrecision(format, 8);
    EXPECT_EQ(core::FormatEntry(format, "123").View(), Text(9, "123."));
    EXPECT_EQ(core::FormatEntry(format, "123.").View(), Text(8, "123."));
    EXPECT_EQ(core::FormatEntry(format, "123.45").View(), Text(6, "123.45"));
    EXPECT_EQ(core::FormatEntry(format, "0.5").View(), Text(9, "0.5"));
    core::SetPrecision(format, 15);
    EXPECT_EQ(core::FormatEntry(format, "123456789012345").View(), Text(4, "123456789012345."));
    EXPECT_EQ(core::FormatEntry(format, "0.12345678901234").View(), Text(3, "0.12345678901234"));
}

TEST_F(FormatTest, SetPrecisionRefusesOtherNumbersAndKeepsTheFormats) {
    EXPECT_TRUE(core::SetPrecision(format, 15));
    EXPECT_STREQ(format.ValueFormat, "%#.15g");
    EXPECT_STREQ(format.ExponentFormat, "%#.15e");
    EXPECT_EQ(format.DisplayWidth, 20);
    // A refused precision leaves the format strings and the width of 15 in place, yet
    // PrecisionMode does turn to 8. Code that reads the mode after a refusal therefore sees a
    // different number than the formats use.
    EXPECT_FALSE(core::SetPrecision(format, 3));
    EXPECT_EQ(format.PrecisionMode, 8);
    EXPECT_STREQ(format.ValueFormat, "%#.15g");
    EXPECT_EQ(format.DisplayWidth, 20);
    // Currency is precision 2, but its figures are those of precision 8, so format string and
    // width match that mode.
    EXPECT_TRUE(core::SetPrecision(format, 2));
    EXPECT_STREQ(format.ValueFormat, "%#.8g");
    EXPECT_EQ(format.DisplayWidth, 13);
}

TEST_F(FormatTest, TextsReadBackAsTheValueShown) {
    core::SetPrecision(format, 8);
    EXPECT_EQ(core::ParseDisplayText(Format(8, 1e20)), 1e20);
    EXPECT_EQ(core::ParseDisplayText(Format(8, 0.5)), 0.5);
    // What is read back is the rounded text, not the original value: 123456789 is shown as
    // 1.2345679 with exponent 8, which is 123456790.
    EXPECT_EQ(core::ParseDisplayText(Format(8, 123456789)), 123456790);
    EXPECT_EQ(core::ParseDisplayText(Text(7, "ERROR.")), 0);
    EXPECT_EQ(core::ParseDisplayText(Text(9, "0.5")), 0.5);
    EXPECT_EQ(core::ParseDisplayText(""), 0);
    // Reading back and showing again gives the same text, in every mode.
    const double values[] = {0,        1,      -1,   123.456,   2.0 / 3.0, 1e-7,   -3e15, 1e300,
                             12345678, 0.0999, 1e20, -2.5e-100, 9.9e99,    5.5e-5, 0.015, 1234.5};
    // Compares texts and not values, since the first display may round. 2/3 at precision 8 reads
    // back as 0.666666667, which must show the same text again.
    for (int precision : {2, 8, 11, 15}) {
        for (double value : values) {
            std::string shown = Format(precision, value);
            EXPECT_EQ(Format(precision, core::ParseDisplayText(shown)), shown)
                << precision << " " << value;
        }
    }
}

TEST_F(FormatTest, CurrencyTextsOfValuesNotFiniteReadBackAsThem) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        double value;
    };
    // Only the exact words count after the leading blanks. "infinity", "info" and "in" resemble
    // them but read as 0, like other text without a number.
    const Case cases[] = {
        {Format(2, inf), inf},          {Format(2, -inf), -inf},
        {Format(2, std::nan("")), NAN}, {"inf", inf},
        {Text(9, "-inf"), -inf},        {Text(8, "-nan"), NAN},
        {Text(10, "infinity"), 0.0},    {Text(10, "info"), 0.0},
        {Text(10, "in"), 0.0},
    };
    for (const Case& c : cases) {
        double read = core::ParseDisplayText(c.text);
        // NaN is unequal to itself, so an equality check would fail even on the right answer.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(read)) << c.text;
        } else {
            EXPECT_EQ(read, c.value) << c.text;
        }
    }
    EXPECT_EQ(Format(2, core::ParseDisplayText(Format(2, -inf))), Format(2, -inf));
}

TEST(NumberTextTest, ConversionsIgnoreTheProcessLocale) {
    // Repeated here because these tests do not use the FormatTest fixture, and may be run without
    // it.
    std::setlocale(LC_ALL, "");
    EXPECT_EQ(core::FormatDoubleText("%#.8g", 12.5), "12.500000");
    // Exponents have at least three digits, 20 becoming "+020", where the usual C library writes
    // two. The "#" flag keeps trailing zeros, so 12.5 fills all 8 figures.
    EXPECT_EQ(core::FormatDoubleText("%#.8g", 1e20), "1.0000000e+020");
    EXPECT_EQ(core::FormatDoubleText("%#.8g", 1e-5), "1.0000000e-005");
    EXPECT_EQ(core::FormatDoubleText("%#.8g", 2.5e100), "2.5000000e+100");
    EXPECT_EQ(core::FormatDoubleText("%#.15g", -1e-300), "-1.00000000000000e-300");
    EXPECT_EQ(core::FormatDoubleText("%.2f", 12.345), "12.35");
    EXPECT_EQ(core::FormatDoubleText("%#.15g", 0.1), "0.100000000000000");
    EXPECT_EQ(core::ParseDouble("12.5"), 12.5);
    EXPECT_EQ(core::ParseDouble("  -42abc"), -42);
    // The comma ends the number even where the locale uses it as the decimal point.
    EXPECT_EQ(core::ParseDouble("1,5"), 1);
    EXPECT_EQ(core::ParseDouble("abc"), 0);
    EXPECT_EQ(core::ParseDouble("1.5e+003"), 1500);
    // A locale-dependent strtod may stop at the point, but that does not matter here: one half is
    // far below what a double can resolve in a number of 200 digits.
    EXPECT_EQ(core::ParseDouble(std::string(200, '1') + ".5"),
              std::strtod((std::string(200, '1') + ".5").c_str(), nullptr));
}

struct NumberCase {
    const char* text;
    double value;
};

// An optional sign, digits, a point, an exponent, nothing else; 0 when there is no number.
TEST(NumberTextTest, ReadsOnlyTheLeadingDecimalNumber) {
    // Several of these differ from strtod, which accepts infinities, NaN and hexadecimal: "0x1A"
    // stops after its leading zero instead of giving 26. An exponent without digits is dropped, so
    // "1e+" is 1, and one too large overflows to infinity.
    const NumberCase cases[] = {
        {"inf", 0},        {"-infinity", 0}, {"nan", 0},         {"nanny", 0},
        {"Info: 42", 0},   {"0x1A", 0},      {"0x1p3", 0},       {"", 0},
        {".", 0},          {"-", 0},         {"+-1", 0},         {"e5", 0},
        {"-.5", -0.5},     {"+7.", 7},       {"1e", 1},          {"1e+", 1},
        {"2E3", 2000},     {"12.5.3", 12.5}, {"\t\n 42abc", 42}, {"1e999", HUGE_VAL},
        {"0.5e-1x", 0.05}, {"00012", 12},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::ParseDouble(c.text), c.value);
    }
}

// What the C library's printf writes in the "C" locale, its exponent widened to 3 digits.
std::string PrintfText(const char* format, double value) {
    // uselocale switches the calling thread only and leaves the process locale, which the
    // conversions under test must ignore, as it is. The previous locale is put back before the new
    // one is freed, because a locale still in use must not be freed.
    locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    locale_t previous = uselocale(c_locale);
    // Large enough for the longest text: the greatest double under "%.2f" has 309 digits, a point
    // and two decimals.
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    uselocale(previous);
    freelocale(c_locale);
    std::string expected = text;
    std::size_t e = expected.find('e');
    if (e != std::string::npos && expected.size() - e == 4) { // "e+05"
        // Goes in behind the sign, turning "e+05" into "e+005". "e+100" is five characters long
        // and is left as it is.
        expected.insert(e + 2, 1, '0');
    }
    return expected;
}

TEST(NumberTextTest, WritesWhatPrintfWritesForEveryFormatInUse) {
    std::setlocale(LC_ALL, "");
    std::vector<double> values = {0.0,       -0.0,    1,
                                  -1,        0.5,     999999995,
                                  0.0001,    0.00001, 123456789012345678.0,
                                  1e-320,    5e-324,  1.7976931348623157e308,
                                  0.015,     0.005,   2.675,
                                  1e15,      1e16,    123.456,
                                  -2.0 / 3.0};
    // A fixed, nonzero start makes the sequence the same on every run, so a failure can be
    // repeated. Zero would stay zero under these shifts.
    std::uint64_t bits = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 3000; ++i) { // random doubles over the whole range
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Random bits can also form infinities and NaNs; these are left out here and added once
        // after the loop.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
        // The remainder lies below 100 million, so these values run from 0 to 99999.999 with up to
        // three decimals.
        values.push_back(static_cast<double>(bits % 100000000) / 1000.0); // everyday values
    }
    values.push_back(std::numeric_limits<double>::infinity());
    values.push_back(-std::numeric_limits<double>::infinity());
    values.push_back(std::nan(""));
    const char* formats[] = {"%#.8g",  "%#.9g",  "%#.10g", "%#.11g", "%#.12g", "%#.13g",
                             "%#.14g", "%#.15g", "%#.8e",  "%#.9e",  "%#.12e", "%#.15e",
                             "%.2f",   "%.8g",   "%.15g",  "%g",     "%#.0g",  "%.0f"};
    for (const char* format : formats) {
        for (double value : values) {
            // ASSERT stops at the first difference; a systematic error would otherwise report
            // thousands of lines.
            ASSERT_EQ(core::FormatDoubleText(format, value), PrintfText(format, value))
                << format << " " << value;
        }
    }
    // Where rounding carries into the next power of ten, the C library here drops the zeros
    // that "#" keeps ("1.e+08"); the conversion keeps them, as the standard says.
    EXPECT_EQ(core::FormatDoubleText("%#.8g", 99999999.5), "1.0000000e+008");
    // Eight figures cannot hold nine nines, so the mantissa rounds up to 10 and the exponent moves
    // from -7 to -6.
    EXPECT_EQ(core::FormatDoubleText("%#.8g", 9.99999999e-7), "1.0000000e-006");
}

// Precision 2 stands for currency and uses 8 significant figures, not two decimals: under "%.2f"
// the 1e-10 below would show as 0.00.
TEST(ValueCaptionTest, PrecisionOrEightInCurrency) {
    core::ValueCaptionFormat caption;
    core::BuildValueCaptionFormat(caption, 15);
    EXPECT_STREQ(caption.text, "%#.15g");
    EXPECT_EQ(core::FormatWithCaption(caption, 12.5), "12.5000000000000");
    core::BuildValueCaptionFormat(caption, 2);
    EXPECT_STREQ(caption.text, "%#.8g");
    EXPECT_EQ(core::FormatWithCaption(caption, 1e-10), "1.0000000e-010");
}

} // namespace
} // namespace core_test
