// Settings file text to ShellSettings and function keys: each reader's rules, the defaults
// and the limits, and hand-edited files.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace std::string_literals;

// Feeds settings text through the loader and reader and checks the ShellSettings and function keys
// that come out. Read starts from an empty profile on each call, so no case sees another's text,
// and it passes kCentred as the window position to use where the text gives none. Single values go
// through a table that pairs a text with an accessor and the expected number, while names,
// programs and damaged files have tests of their own. No real file is touched here.
constexpr shell::WindowPosition kCentred{100, 80};
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Loaded {
    shell::ShellSettings settings;
    programs::StoredKeys keys;
};

// Settings and keys are filled by one call and returned together, so a test can check either from
// the same text. The profile is gone on return, so the tests look only at what the reader stored
// in the two structs.
Loaded Read(const std::string& text) {
    platform::Profile profile;
    platform::LoadProfileText(profile, text);
    Loaded loaded;
    shell::ReadShellSettings(loaded.settings, loaded.keys, profile, kCentred);
    return loaded;
}

// An empty text stands for a missing file. The window position is the only default that comes from
// the caller: 100 and 80 are kCentred's values, and the reader supplies the others.
TEST(SettingsRead, NoFileGivesEveryDefault) {
    Loaded loaded = Read("");
    const shell::ShellSettings& s = loaded.settings;
    EXPECT_EQ(s.precision, 8);
    EXPECT_EQ(s.window_left, 100);
    EXPECT_EQ(s.window_top, 80);
    EXPECT_EQ(s.icon_left, -32768);
    EXPECT_EQ(s.icon_top, -32768);
    EXPECT_FALSE(s.always_on_top);
    EXPECT_FALSE(s.user_positions_icon);
    EXPECT_EQ(s.memory1, 0.0);
    EXPECT_EQ(s.memory2, 0.0);
    EXPECT_STREQ(s.font_name, "MS Sans Serif");
    EXPECT_EQ(s.font_size, 8);
    EXPECT_EQ(s.font_weight, 700);
    EXPECT_FALSE(s.italic);
    EXPECT_FALSE(s.extra_keys);
    for (const programs::ProgramKey& key : loaded.keys.keys) {
        EXPECT_STREQ(key.name, "");
        EXPECT_STREQ(key.program, "");
    }
}

// The accessors return double so that one table can hold integers, flags and memories alike; a
// flag comes out as 1 or 0, which is why the Yes cases expect 1.
struct ValueCase {
    const char* text;
    double (*field)(const shell::ShellSettings&);
    double expected;
};

double Precision(const shell::ShellSettings& s) {
    return s.precision;
}
double Left(const shell::ShellSettings& s) {
    return s.window_left;
}
double Top(const shell::ShellSettings& s) {
    return s.window_top;
}
double IconLeft(const shell::ShellSettings& s) {
    return s.icon_left;
}
double OnTop(const shell::ShellSettings& s) {
    return s.always_on_top;
}
double UserIcon(const shell::ShellSettings& s) {
    return s.user_positions_icon;
}
double Memory1(const shell::ShellSettings& s) {
    return s.memory1;
}
double Memory2(const shell::ShellSettings& s) {
    return s.memory2;
}
double FontSize(const shell::ShellSettings& s) {
    return s.font_size;
}
double Weight(const shell::ShellSettings& s) {
    return s.font_weight;
}
double Italic(const shell::ShellSettings& s) {
    return s.italic;
}
double Extra(const shell::ShellSettings& s) {
    return s.extra_keys;
}

TEST(SettingsRead, EachReaderTakesWhatItsRulesAllow) {
    // Each value has its own rule. For the figures, 65546 - 65536 = 10 is accepted, while 7 gives
    // the default 8 although 2 is accepted. A position that is present but unreadable becomes 0,
    // not kCentred's 100. "On top" looks at the first three letters, so "yesterday" counts as Yes,
    // whereas the extra keys option wants the whole word. A font size is read from three
    // characters: "0012" gives 1, which is too small, so 8 stays.
    const ValueCase cases[] = {
        {"[Precision]\nNo. of significant figures=2", Precision, 2},
        {"[Precision]\nNo. of significant figures=15", Precision, 15},
        {"[Precision]\nNo. of significant figures=16", Precision, 8},
        {"[Precision]\nNo. of significant figures=1", Precision, 8},
        {"[Precision]\nNo. of significant figures=7", Precision, 8},
        {"[Precision]\nNo. of significant figures=many", Precision, 8},
        {"[Precision]\nNo. of significant figures=65546", Precision, 10}, // 16 bits wrap
        {"[Initial position]\nX pos=-900", Left, -900},
        {"[Initial position]\nX pos=junk", Left, 0},
        {"[Initial position]\nY pos=475", Top, 475},
        {"[Initial position]\nIcon X pos=-32768", IconLeft, -32768},
        {"[Initial position]\nOn top=Yes", OnTop, 1},
        {"[Initial position]\nOn top=YES", OnTop, 1},
        {"[Initial position]\nOn top=yesterday", OnTop, 1},
        {"[Initial position]\nOn top=Y", OnTop, 0},
        {"[Initial position]\nOn top=true", OnTop, 0},
        {"[Initial position]\nUser positions icon=yEs", UserIcon, 1},
        {"[Extra function keys]\nShow extra function keys=YES", Extra, 1},
        {"[Extra function keys]\nShow extra function keys=yesterday", Extra, 0},
        {"[Extra function keys]\nShow extra function keys=ye", Extra, 0},
        {"[Font]\nItalic=Yes", Italic, 1},
        {"[Font]\nFont size=24", FontSize, 24},
        {"[Font]\nFont size=25", FontSize, 8},
        {"[Font]\nFont size=7", FontSize, 8},
        {"[Font]\nFont size=0012", FontSize, 8}, // read as "001"
        {"[Font]\nFont size=012", FontSize, 12},
        {"[Font]\nFont size=10pt", FontSize, 10},
        {"[Font]\nFont size=-12", FontSize, 8},
        {"[Font]\nWeight=400", Weight, 400},
        {"[Memory]\nMem 1=12abc", Memory1, 12},
        {"[Memory]\nMem 1=abc", Memory1, 0},
        {"[Memory]\nMem 1=-2.5e+003", Memory1, -2500},
        {"[Memory]\nMem 2=0.100000000000000", Memory2, 0.1},
        {"[Memory]\nMem 2=1.00000000000000e+020", Memory2, 1e20},
        {"[Memory]\nMem 1=.5e", Memory1, 0.5},
        {"[Memory]\nMem 1=-.", Memory1, 0},
        {"[Memory]\nMem 1=3e+x", Memory1, 3},
        {"[Memory]\nMem 1=inf", Memory1, kInf}, // the two infinities as written,
        {"[Memory]\nMem 2=-inf", Memory2, -kInf},
        {"[Memory]\nMem 1=INF", Memory1, 0}, // otherwise only decimal numbers:
        {"[Memory]\nMem 1=infinity", Memory1, 0},
        {"[Memory]\nMem 1=+inf", Memory1, 0},
        {"[Memory]\nMem 1=nan", Memory1, 0},   // no not-a-number,
        {"[Memory]\nMem 1=0x1p4", Memory1, 0}, // no hexadecimal forms
        // Only 29 characters are read: the exponent past them is not seen.
        {"[Memory]\nMem 1=1.000000000000000000000000000e+5", Memory1, 1},
    };
    // The comparison is exact, also for the memories: 0.1 must parse to the same double the
    // compiler makes of the literal. The row's text is printed on failure because the line number
    // is the same for every row.
    for (const ValueCase& c : cases) {
        EXPECT_EQ(c.field(Read(c.text).settings), c.expected) << c.text;
    }
}

// Each text is longer than its limit: 16 characters against 15, 130 against 128 and 40 against 30.
// The excess is dropped and the rest is kept, so a long value does not fall back to the default.
// Fn11 is the last key and lands at index 10, since the array counts from 0.
TEST(SettingsRead, TextsAreCutToTheirLimits) {
    std::string name16 = "ABCDEFGHIJKLMNOP";
    std::string program130 = std::string(130, '1');
    Loaded loaded =
        Read("[Program keys]\nFn1 name=" + name16 + "\nFn1=" + program130 +
             "\nFn11 name=Last\nFn11=<M1R>+1=\n[Font]\nFont name=" + std::string(40, 'F') + "\n");
    EXPECT_EQ(std::string(loaded.keys.keys[0].name), name16.substr(0, 15));
    EXPECT_EQ(std::string(loaded.keys.keys[0].program), program130.substr(0, 128));
    EXPECT_STREQ(loaded.keys.keys[10].name, "Last");
    EXPECT_STREQ(loaded.keys.keys[10].program, "<M1R>+1=");
    EXPECT_EQ(std::string(loaded.settings.font_name), std::string(30, 'F'));

    // An empty font name counts as none and gives the default, unlike a function key's name, which
    // may be empty.
    EXPECT_STREQ(Read("[Font]\nFont name=\n").settings.font_name, "MS Sans Serif");
    EXPECT_STREQ(Read("[Font]\nFont name=Arial\n").settings.font_name, "Arial");
}

// The kept texts are spelled out rather than computed by cutting, because substr counts bytes and
// would split a character here.
struct CutCase {
    std::string name;
    std::string program;
    std::string kept_name;
    std::string kept_program;
};

std::string Times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

// The limits count characters, so a name is 15 of them and a program 128 in any script.
TEST(SettingsRead, NamesAndProgramsAreCutByCharactersNeverInsideOne) {
    const std::string cyrillic = "\xD0\x96";       // 2 bytes
    const std::string cjk = "\xE6\xBC\xA2";        // 3 bytes
    const std::string gothic = "\xF0\x90\x8C\xB0"; // 4 bytes
    // A limit in bytes would fail the first row already: 15 two-byte letters fill 30 bytes and
    // must all stay. In the mixed program "7+" takes 2 of the 128 characters, so 126 of the 130
    // four-byte ones remain, 2 + 126 * 4 = 506 bytes in all. The last row mixes widths in a name:
    // 2 + 13 = 15.
    const CutCase cases[] = {
        {Times(15, "\xC3\xB6"), "1", Times(15, "\xC3\xB6"), "1"},
        {Times(16, "\xC3\xB6"), "1", Times(15, "\xC3\xB6"), "1"},
        {Times(20, cjk), Times(130, cyrillic), Times(15, cjk), Times(128, cyrillic)},
        {Times(16, gothic), "7+" + Times(130, gothic), Times(15, gothic),
         "7+" + Times(126, gothic)},
        {"ab" + Times(14, gothic), "", "ab" + Times(13, gothic), ""},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.kept_name);
        Loaded loaded = Read("[Program keys]\nFn1 name=" + c.name + "\nFn1=" + c.program + "\n");
        EXPECT_EQ(std::string(loaded.keys.keys[0].name), c.kept_name);
        EXPECT_EQ(std::string(loaded.keys.keys[0].program), c.kept_program);
    }
}

// Section and key names match in any mix of cases, and the number in the key still picks the slot:
// fn3 is index 2.
TEST(SettingsRead, SectionsWrittenByHandInAnyCaseAreFound) {
    Loaded loaded = Read("[program keys]\nfn3 NAME=Tax\nFN3=*1.15=\n"
                         "[EXTRA FUNCTION KEYS]\nshow extra function keys=Yes\n");
    EXPECT_STREQ(loaded.keys.keys[2].name, "Tax");
    EXPECT_STREQ(loaded.keys.keys[2].program, "*1.15=");
    EXPECT_TRUE(loaded.settings.extra_keys);
}

TEST(SettingsRead, HandEditedOddLinesGiveDefaultsForWhatCannotBeRead) {
    // The literals are split on purpose: "\0" followed directly by "00" would be one octal escape,
    // and "\xfe" followed by 5 would take the 5 as a further hex digit. The s suffix keeps the
    // text's full length; as a plain C string it would end at the NUL. The "Font size" line
    // without an equals sign is passed over, so the 12 on the next line is the first value found.
    Loaded loaded = Read("garbage before any section\n[Font]\nFont size\nFont size=12\n"
                         "Font size=20\nWeight=4\0"
                         "00\n[Memory]\nMem 1=\xff\xfe"
                         "5\n"
                         "Mem 2="s +
                         std::string(200000, '9') +
                         "\n[Precision]\n"
                         "No. of significant figures=12\n"s);
    EXPECT_EQ(loaded.settings.font_size, 12);  // the first of duplicate keys
    EXPECT_EQ(loaded.settings.font_weight, 4); // the value ends at the NUL byte
    EXPECT_EQ(loaded.settings.memory1, 0.0);   // bytes that are no number
    EXPECT_EQ(loaded.settings.memory2, 99999999999999999999999999999.0); // 29 digits
    EXPECT_EQ(loaded.settings.precision, 12); // read after the very long line
}

} // namespace
