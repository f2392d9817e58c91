// The private-profile service in memory: the readers' rules and how writes change a file's
// text.
#include "platform/system/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Builds a profile from text alone, with no file behind it. Text of any form is accepted, so the
// outcome of the load is not checked.
platform::Profile FromText(const std::string& text) {
    platform::Profile profile;
    platform::LoadProfileText(profile, text);
    return profile;
}

std::string ReadString(const platform::Profile& profile, const char* section, const char* key,
                       const char* default_text, std::size_t size) {
    // The buffer is one byte longer than the size passed on and filled with '#', so the zero found
    // at the returned length must have been written by the call.
    std::string buffer(size + 1, '#');
    std::size_t length =
        platform::ProfileReadString(profile, section, key, default_text, buffer.data(), size);
    EXPECT_EQ(buffer[length], '\0');
    return buffer.substr(0, length);
}

struct IntCase {
    const char* file;
    int default_value;
    int expected;
};

TEST(ProfileReadInt, TakesTheLeadingNumberAsSigned16Bits) {
    // The default is used only when the key or its section is missing; a key whose value holds no
    // number gives 0. Larger numbers wrap to 16 bits: 70000 - 65536 = 4464, and 65535 reads as -1.
    const IntCase cases[] = {
        {"[S]\nK=12\n", 7, 12},
        {"[S]\nK=-5\n", 7, -5},
        {"[S]\nK=+9\n", 7, 9},
        {"[S]\nK=12abc\n", 7, 12},
        {"[S]\nK=  42  \n", 7, 42},
        {"[S]\nK=abc\n", 7, 0},
        {"[S]\nK=\n", 7, 0},
        {"[S]\nK=-\n", 7, 0},
        {"[S]\nK=32767\n", 7, 32767},
        {"[S]\nK=-32768\n", 7, -32768},
        {"[S]\nK=65535\n", 7, -1},
        {"[S]\nK=70000\n", 7, 4464},
        {"[S]\nK=99999999999999999999\n", 7, -1}, // 10^20 - 1 wraps to 65535
        {"[S]\nOther=1\n", 700, 700},
        {"", -32768, -32768},
        {"[T]\nK=3\n", 5, 5},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(platform::ProfileReadInt(FromText(c.file), "S", "K", c.default_value), c.expected)
            << c.file;
    }
}

struct StringCase {
    const char* file;
    const char* default_text;
    std::size_t size;
    const char* expected;
};

TEST(ProfileReadString, CopiesAtMostSizeLessOne) {
    // The size counts the closing zero, so 4 leaves room for "abc" and 1 for nothing but the zero.
    // The default is cut in the same way, a null default reads as empty, and a key with an empty
    // value does not fall back to the default.
    const StringCase cases[] = {
        {"[S]\nK=abcdef\n", "d", 4, "abc"},
        {"[S]\nK=abc\n", "d", 4, "abc"},
        {"[S]\nK=abc\n", "d", 1, ""},
        {"[S]\nK=\n", "default", 10, ""},
        {"[S]\nJ=x\n", "default", 10, "default"},
        {"[S]\nJ=x\n", "default", 4, "def"},
        {"[S]\nJ=x\n", nullptr, 4, ""},
        {"[S]\nK=  two words  \n", "", 20, "two words"},
        {"[S]\nK=a=b\n", "", 20, "a=b"},
        {"[S]\nK = spaced \n", "", 20, "spaced"},
    };
    for (const StringCase& c : cases) {
        EXPECT_EQ(ReadString(FromText(c.file), "S", "K", c.default_text, c.size), c.expected)
            << c.file << " size " << c.size;
    }
    // With a size of 0 there is no room even for the closing zero, so nothing may be written at
    // all.
    char untouched = 'x';
    EXPECT_EQ(platform::ProfileReadString(FromText("[S]\nK=v\n"), "S", "K", "", &untouched, 0), 0u);
    EXPECT_EQ(untouched, 'x');
}

TEST(ProfileNames, AreMatchedWithoutRegardToCase) {
    platform::Profile profile = FromText(
        "[program keys]\nfn1 NAME=Tax\n[EXTRA FUNCTION KEYS]\nShow Extra Function Keys=Yes\n");
    // Both the section and the key differ from the file in case, and the value keeps its own.
    EXPECT_EQ(ReadString(profile, "Program keys", "Fn1 name", "", 16), "Tax");
    EXPECT_EQ(ReadString(profile, "Extra function keys", "Show extra function keys", "", 15),
              "Yes");
}

TEST(ProfileOutsideInput, OddLinesGiveWhatCanBeRead) {
    // The first of duplicate keys is read; lines without "=" are passed over; a section
    // header without "]" names the section to the end of its line; a NUL byte ends its
    // line; bytes that are not UTF-8 pass through.
    platform::Profile profile =
        FromText("[S]\nno equals sign\nK=first\nK=second\n[broken\nL=1\0tail\nM=\xff\xfe\x80\n"s);
    EXPECT_EQ(ReadString(profile, "S", "K", "", 20), "first");
    // The broken header still ends section S, so L is found under "broken" and not here.
    EXPECT_EQ(ReadString(profile, "S", "L", "none", 20), "none");
    EXPECT_EQ(ReadString(profile, "broken", "L", "", 20), "1");
    EXPECT_EQ(ReadString(profile, "broken", "M", "", 20), "\xff\xfe\x80");
    // The s suffix on the text keeps what follows the NUL byte. There "tail" becomes a line of its
    // own, and having no "=" it makes no key.
    EXPECT_EQ(ReadString(profile, "broken", "tail", "none", 20), "none");

    std::string long_value(100000, 'x');
    platform::Profile long_line = FromText("[S]\nK=" + long_value + "\nJ=after\n");
    // Of the 100000 characters a size of 129 returns 128. The rest of the line must not be taken
    // for a line of its own, so J after it is still found.
    EXPECT_EQ(ReadString(long_line, "S", "K", "", 129), std::string(128, 'x'));
    EXPECT_EQ(ReadString(long_line, "S", "J", "", 20), "after");
}

// The text before is a std::string and not a plain pointer, since one case holds a NUL byte that
// would cut it short.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST(ProfileWriteString, ReplacesInPlaceAddsAtTheEndsAndKeepsTheRest) {
    // The whole file is compared, so the layout counts too. A replaced key takes the caller's
    // spelling, as B=2 becomes b=x, and duplicates collapse into the first one's place. Two blank
    // lines separate a new section from the keys before it, and comments get blank lines set
    // before them. A value is cut at its first line break, so it cannot bring in a section of its
    // own.
    const WriteCase cases[] = {
        {"new file", "", "Memory", "Mem 1", "0.5", "[Memory]\nMem 1=0.5\n"},
        {"replaced in place", "[S]\nA=1\nB=2\nC=3\n", "s", "b", "x", "[S]\nA=1\nb=x\nC=3\n"},
        {"new key at the end of its section", "[S]\nA=1\n\n\n[T]\nB=2\n", "S", "N", "v",
         "[S]\nA=1\nN=v\n\n\n[T]\nB=2\n"},
        {"new section at the end", "[S]\nA=1\n", "T", "B", "2", "[S]\nA=1\n\n\n[T]\nB=2\n"},
        {"empty value kept as a key", "[S]\nA=1\n", "S", "A", "", "[S]\nA=\n"},
        {"blanks around = are not written", "[S]\nA = 1\n", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        {"duplicates become one key", "[S]\nA=1\nB=2\nA=3\n", "S", "A", "9", "[S]\nA=9\nB=2\n"},
        {"comments stay with their lines", "; file\n\n[S]\n; about A\nA=1\n; the end\n", "S", "A",
         "2", "; file\n\n\n[S]\n\n; about A\nA=2\n\n\n; the end\n"},
        {"a new section follows a closing comment", "[S]\nA=1\n; the end\n", "T", "B", "2",
         "[S]\nA=1\n\n\n; the end\n[T]\nB=2\n"},
        {"a value ends at its line break", "", "S", "A", "1\n[T]\nB=2", "[S]\nA=1\n"},
        {"a NUL byte ends its line", "[S]\nA=1\0B=2\n"s, "S", "C", "3", "[S]\nA=1\nB=2\nC=3\n"},
        {"a header without its bracket gets it", "[S\nA=1\n", "S", "A", "2", "[S]\nA=2\n"},
        {"a UTF-8 signature stays in front", "\xEF\xBB\xBF[S\nA=1\n", "S", "A", "2",
         "\xEF\xBB\xBF[S]\nA=2\n"},
    };
    for (const WriteCase& c : cases) {
        platform::Profile profile = FromText(c.before);
        EXPECT_TRUE(platform::ProfileWriteString(profile, c.section, c.key, c.value));
        EXPECT_EQ(platform::ProfileText(profile), c.after) << c.name;
    }
}

TEST(ProfileWriteString, SavedTextReadsBackTheSameAndSettles) {
    // Comments, a line without "=" and a closing comment are mixed here, the parts whose spacing
    // is most likely to grow with each save.
    platform::Profile profile = FromText("; notes\n\n[S]\n; about A\nA=1\nnoise\n; end\n");
    platform::ProfileWriteString(profile, "S", "A", "2");
    platform::ProfileWriteString(profile, "T", "B", "");
    std::string once = platform::ProfileText(profile);
    platform::Profile again = FromText(once);
    // Loading the written text and writing it again must give the same bytes, or a file would
    // change on every save even with the same settings.
    EXPECT_EQ(platform::ProfileText(again), once);
    EXPECT_EQ(ReadString(again, "S", "A", "", 10), "2");
    // The key was written with an empty value and must come back as present and empty, not as the
    // default "missing".
    EXPECT_EQ(ReadString(again, "T", "B", "missing", 10), "");
}

} // namespace
