// Program sets: what a set file gives, what it is refused for (naming the line), and the
// round trip from exported keys to imported ones.
#include "programs/program_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Fills Fn1, Fn2 and Fn11, the first and last keys among them. The program of Fn11 is exactly 128
// characters, the longest allowed, so the round trip also covers the upper limit.
programs::StoredKeys VatKeys() {
    programs::StoredKeys keys;
    std::strcpy(keys.keys[0].name, "add VAT");
    std::strcpy(keys.keys[0].program, "* 1.2 =");
    std::strcpy(keys.keys[1].name, "net of VAT");
    std::strcpy(keys.keys[1].program, "/ 1.2 =");
    std::strcpy(keys.keys[10].name, "mark-up 30%");
    std::strcpy(keys.keys[10].program, std::string(128, '9').c_str());
    return keys;
}

TEST(ProgramSet, ExportedKeysImportWhole) {
    programs::StoredKeys keys = VatKeys();
    std::string text = programs::ProgramSetText(keys);
    // rfind with position 0 can match only at the start of the text, so this is a prefix test.
    EXPECT_EQ(text.rfind("[Program keys]\nFn1 name=add VAT\nFn1=* 1.2 =\nFn2 name=net of VAT\n", 0),
              0u);
    programs::ProgramSet set;
    programs::ProgramSetFault fault;
    ASSERT_TRUE(programs::ReadProgramSet(text, set, fault)) << programs::DescribeFault(fault);
    EXPECT_TRUE(programs::HoldsProgramKeysAlone(text));

    programs::StoredKeys other;
    std::strcpy(other.keys[3].name, "Double");
    bool changed[programs::kKeyCount];
    // The three filled keys differ from the empty ones in other, and Fn4 differs because only
    // other has a name there, which makes four.
    EXPECT_EQ(programs::KeysChangedBySet(set, other, changed), 4); // Fn1, Fn2, Fn4, Fn11
    EXPECT_TRUE(changed[3]); // the export's empty name clears it
    programs::ApplyProgramSet(set, other);
    for (int i = 0; i < programs::kKeyCount; ++i) {
        EXPECT_STREQ(other.keys[i].name, keys.keys[i].name);
        EXPECT_STREQ(other.keys[i].program, keys.keys[i].program);
    }
    // Once applied, the same set finds nothing left to change.
    EXPECT_EQ(programs::KeysChangedBySet(set, other, changed), 0);
}

// A set may give some keys only, in any case and order, with comments, blanks and CRLF.
TEST(ProgramSet, GivesOnlyTheKeysItNames) {
    programs::ProgramSet set;
    programs::ProgramSetFault fault;
    // The text begins with a UTF-8 byte order mark, which must not spoil the first line. The
    // program "* 1.2 =" contains an equals sign itself, so a line has to be split at its first
    // one, and the blanks around the value are dropped.
    ASSERT_TRUE(programs::ReadProgramSet("\xEF\xBB\xBF; VAT for the shop\r\n\r\n[program KEYS]\r\n"
                                         "  fn3 = * 1.2 =  \r\nFN3 NAME=add VAT\r\n# end\r\n",
                                         set, fault))
        << programs::DescribeFault(fault);
    programs::StoredKeys keys = VatKeys();
    bool changed[programs::kKeyCount];
    // The program line and the name line both belong to Fn3, so they count as one changed key, at
    // index 2.
    EXPECT_EQ(programs::KeysChangedBySet(set, keys, changed), 1);
    EXPECT_TRUE(changed[2]);
    programs::ApplyProgramSet(set, keys);
    EXPECT_STREQ(keys.keys[2].name, "add VAT");
    EXPECT_STREQ(keys.keys[2].program, "* 1.2 =");
    EXPECT_STREQ(keys.keys[0].name, "add VAT"); // untouched
}

// The line counts from 1, and reason is only a part of the expected message, looked up with find,
// so the rest of the wording may change freely.
struct FaultCase {
    std::string text;
    int line;
    const char* reason;
};

TEST(ProgramSet, RefusedNamingTheLine) {
    // The length cases go one past the limit: 129 digits against 128, and a name of 16 characters
    // against 15. A lone carriage return is refused inside a line, although one before the line
    // feed is accepted.
    const FaultCase cases[] = {
        {"[Program keys]\nFn1=" + std::string(129, '1') + "\n", 2, "a program holds at most 128"},
        {"[Program keys]\nFn1 name=sixteen chars ab\n", 2, "a name holds at most 15"},
        {"[Program keys]\nFn1=1\nFn12=2\n", 3, "\"Fn12\" is not a key of Fn1 to Fn11"},
        {"[Program keys]\nFn01=2\n", 2, "\"Fn01\" is not a key"},
        {"[Program keys]\nFn1=1\rFn2=2\n", 2, "a line break inside the line"},
        {"[Program keys]\nFn1\n", 2, "not a key=value line"},
        {"Fn1=1\n[Program keys]\n", 1, "a key before the [Program keys] header"},
        {"[Program keys]\nFn1=1\n[Memory]\nMem 1=5\n", 3, "holds the [Program keys] only"},
    };
    for (const FaultCase& c : cases) {
        programs::ProgramSet set;
        programs::ProgramSetFault fault;
        EXPECT_FALSE(programs::ReadProgramSet(c.text, set, fault)) << c.text;
        EXPECT_EQ(fault.line, c.line) << c.text;
        EXPECT_NE(fault.reason.find(c.reason), std::string::npos) << fault.reason;
    }
}

TEST(ProgramSet, TheFaultIsDescribedWithItsLine) {
    programs::ProgramSet set;
    programs::ProgramSetFault fault;
    ASSERT_FALSE(programs::ReadProgramSet("[Program keys]\n\nFn12=2\n", set, fault));
    EXPECT_EQ(programs::DescribeFault(fault),
              "Line 3 (Fn12=2): \"Fn12\" is not a key of Fn1 to Fn11");
}

TEST(ProgramSet, TheQuotedLineIsCutAtItsFortiethCharacter) {
    auto times = [](int n, const std::string& text) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out += text;
        }
        return out;
    };
    // The cut counts characters, not bytes. "Fn1 name=" takes 9 of the 40, leaving 31, even where
    // each character is four bytes long. The second line has 9 + 20 = 29 characters in 49 bytes
    // and must stay whole. Each name is over 15 characters, so that every line is refused and gets
    // quoted.
    const struct {
        std::string line;
        std::string quoted;
    } cases[] = {
        {"Fn1 name=" + times(40, "\xF0\x9F\x98\x80"), "Fn1 name=" + times(31, "\xF0\x9F\x98\x80")},
        {"Fn1 name=" + times(20, "\xC3\xA9"), "Fn1 name=" + times(20, "\xC3\xA9")},
        {"Fn1 name=" + times(40, "a"), "Fn1 name=" + times(31, "a")},
    };
    for (const auto& c : cases) {
        programs::ProgramSet set;
        programs::ProgramSetFault fault;
        ASSERT_FALSE(programs::ReadProgramSet("[Program keys]\n" + c.line + "\n", set, fault));
        EXPECT_EQ(fault.text, c.quoted);
    }
}

TEST(ProgramSet, ASettingsFileIsNoSet) {
    // One foreign section is enough for false, even with the program keys present. Text without
    // any section holds nothing foreign and gives true.
    EXPECT_FALSE(programs::HoldsProgramKeysAlone("[Initial position]\nX pos=1\n[Program keys]\n"));
    EXPECT_TRUE(programs::HoldsProgramKeysAlone(""));
    EXPECT_TRUE(programs::HoldsProgramKeysAlone("; only a comment\n"));
}

} // namespace
