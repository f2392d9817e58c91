// ShellSettings to settings file text, and saves and loads through real files.
#include "shell/settings.h"
#include "tests/platform/scratch_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Checks the text a save produces and that it can be read back. Written loads an existing text
// into a profile, writes the settings over it and returns the result, so a test can compare a
// first save (nothing before) with a save into a file that already has content. Other tests go on
// to read that text into fresh settings, or save and load real files in a scratch folder. The last
// ones cover the kept tape option and whole files that must survive a read and a save.
std::string Written(const shell::ShellSettings& settings, const programs::StoredKeys& keys,
                    const std::string& before = "") {
    platform::Profile profile;
    platform::LoadProfileText(profile, before);
    shell::WriteShellSettings(settings, keys, profile);
    return platform::ProfileText(profile);
}

// Gives the 22 lines of the section, a name and then a program for each of the 11 keys. Only the
// first key is filled, matching the keys set up in the test that uses it; empty keys are still
// written, with nothing after the equals sign.
std::string KeyLines() {
    std::string lines;
    for (int n = 1; n <= 11; ++n) {
        lines += "Fn" + std::to_string(n) + " name=" + (n == 1 ? "Tax" : "") + "\n";
        lines += "Fn" + std::to_string(n) + "=" + (n == 1 ? "*1.15=" : "") + "\n";
    }
    return lines;
}

// The 36 are 6 for the position, 2 memories, 22 for the function keys, 1 for the precision, 4 for
// the font and 1 for the extra keys. Fields not set here, such as icon_top, the font size and
// italic, show the defaults of a new ShellSettings. Two blank lines stand between sections and
// none after the last.
TEST(SettingsWrite, FirstSaveWritesAll36KeysInTheirOrder) {
    shell::ShellSettings settings;
    settings.window_left = 617;
    settings.window_top = -5;
    settings.icon_left = -18;
    settings.always_on_top = true;
    settings.memory1 = 12.5;
    settings.memory2 = 1e20;
    settings.precision = 2;
    settings.font_weight = 400;
    // strcpy checks no length, so the text has to fit the fixed field with its closing NUL; this
    // name has 15 characters.
    std::strcpy(settings.font_name, "Liberation Sans");
    settings.extra_keys = true;
    programs::StoredKeys keys;
    std::strcpy(keys.keys[0].name, "Tax");
    std::strcpy(keys.keys[0].program, "*1.15=");

    EXPECT_EQ(Written(settings, keys),
              "[Initial position]\nX pos=617\nY pos=-5\nIcon X pos=-18\nIcon Y pos=-32768\n"
              "On top=Yes\nUser positions icon=No\n\n\n"
              "[Memory]\nMem 1=12.5000000000000\nMem 2=1.00000000000000e+020\n\n\n"
              "[Program keys]\n" +
                  KeyLines() +
                  "\n\n[Precision]\nNo. of significant figures=2\n\n\n"
                  "[Font]\nFont name=Liberation Sans\nFont size=8\nItalic=No\nWeight=400\n\n\n"
                  "[Extra function keys]\nShow extra function keys=Yes\n");
}

struct MemoryCase {
    double value;
    const char* text;
};

TEST(SettingsWrite, MemoriesAreWrittenWith15FiguresAndThreeDigitExponents) {
    // The 15 figures are counted from the first nonzero one, so 0.1 has 15 digits after the point
    // and 12.5 has 13, trailing zeros included. For zero the digit before the point counts too.
    // The exponent has at least three digits, while C's printf family is only bound to give two:
    // 1e20 must end in e+020, not e+20.
    const MemoryCase cases[] = {
        {0.0, "0.00000000000000"},       {0.1, "0.100000000000000"},
        {12.5, "12.5000000000000"},      {1.0 / 3.0, "0.333333333333333"},
        {-2.5, "-2.50000000000000"},     {1e20, "1.00000000000000e+020"},
        {1e-5, "1.00000000000000e-005"},
    };
    for (const MemoryCase& c : cases) {
        shell::ShellSettings settings;
        settings.memory1 = c.value;
        std::string text = Written(settings, programs::StoredKeys{});
        // The line ends on both sides pin the whole line, so extra digits or a longer exponent
        // would not match.
        EXPECT_NE(text.find(std::string("\nMem 1=") + c.text + "\n"), std::string::npos) << c.text;
    }
}

TEST(SettingsWrite, MemoriesReadBackAsWritten) {
    const double inf = std::numeric_limits<double>::infinity();
    // The finite values have few decimal figures, so 15 are enough to bring back the identical
    // double. The second memory takes the opposite sign, which puts each infinity through both
    // keys. Negative zero compares equal to zero, so its sign is not checked.
    for (double value : {0.0, 12.5, -2.5e-300, 0.125, inf, -inf}) {
        shell::ShellSettings settings;
        settings.memory1 = value;
        settings.memory2 = -value;
        platform::Profile profile;
        platform::LoadProfileText(profile, Written(settings, programs::StoredKeys{}));
        shell::ShellSettings read;
        programs::StoredKeys keys;
        // The file just written holds both window positions, so the 0, 0 given here is not used.
        shell::ReadShellSettings(read, keys, profile, shell::WindowPosition{0, 0});
        EXPECT_EQ(read.memory1, value) << value;
        EXPECT_EQ(read.memory2, -value) << value;
    }
}

TEST(SettingsWrite, NumbersIgnoreTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the string that the pointer
    // refers to.
    std::string saved = previous != nullptr ? previous : "C";
    // A null result means the locale was not changed, so the skip has nothing to restore. German
    // writes a decimal comma: number routines that follow the locale would write 12,5 and would
    // stop reading 0.25 at the point, giving 0.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine: "
                        "scripts/install-deps.sh --test makes it";
    }
    shell::ShellSettings settings;
    settings.memory1 = 12.5;
    std::string text = Written(settings, programs::StoredKeys{});
    platform::Profile profile;
    platform::LoadProfileText(profile, "[Memory]\nMem 2=0.25\n");
    shell::ShellSettings read;
    programs::StoredKeys keys;
    shell::ReadShellSettings(read, keys, profile, {});
    // The locale belongs to the whole process, so it is put back before the checks; a failure then
    // neither leaves it set for later tests nor is reported under it.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_NE(text.find("\nMem 1=12.5000000000000\n"), std::string::npos);
    EXPECT_EQ(read.memory2, 0.25);
}

TEST(SettingsWrite, SaveReplacesKeysWhereTheyStandAndKeepsTheRest) {
    // The hand-written section holds only one of its 22 keys, in lower case. The save fills that
    // section up where it stands: the heading keeps its spelling, while the key found takes the
    // saved spelling and loses the value Old.
    std::string before = "; my notes\n\n[Other]\nKeep=this\n\n[program keys]\nfn1 name=Old\n"
                         "[Initial position]\nX pos=3\n";
    shell::ShellSettings settings;
    std::string after = Written(settings, programs::StoredKeys{}, before);
    // A match searched backwards from position 0 can only be at the start, so this checks that the
    // text still begins with the note.
    EXPECT_EQ(after.rfind("; my notes\n", 0), 0u);
    EXPECT_NE(after.find("[Other]\nKeep=this\n"), std::string::npos);
    EXPECT_NE(after.find("[program keys]\nFn1 name=\nFn1=\nFn2 name="), std::string::npos);
    EXPECT_EQ(after.find("[Program keys]"), std::string::npos); // no second section
    EXPECT_LT(after.find("[program keys]"), after.find("[Initial position]"));
    EXPECT_EQ(Written(settings, programs::StoredKeys{}, after), after); // a second save
}

TEST(SettingsFile, SaveAndLoadKeepFullLengthNamesAndProgramsAndTheFigures) {
    platform_test::ScratchFolder scratch;
    std::string path = scratch.Path("cfg/quorvane/QUORVANE.INI");
    shell::ShellSettings settings;
    settings.memory1 = 1.0 / 3.0;
    settings.memory2 = 0.1;
    settings.font_weight = 400;
    settings.precision = 15;
    programs::StoredKeys keys;
    std::string name15 = "Fifteen chars!!";
    std::string program128;
    // Each round adds 11 characters, so the loop stops at 132 and the resize cuts back to exactly
    // 128. All are single bytes, so the byte count is also the character count that the limit
    // uses.
    while (program128.size() < 128) {
        program128 += "<M1R>+12.5*";
    }
    program128.resize(128);
    std::strcpy(keys.keys[9].name, name15.c_str());
    std::strcpy(keys.keys[9].program, program128.c_str());
    ASSERT_TRUE(shell::SaveShellSettings(settings, keys, path));

    shell::ShellSettings read;
    programs::StoredKeys read_keys;
    EXPECT_TRUE(shell::LoadShellSettings(read, read_keys, {}, path));
    EXPECT_EQ(std::string(read_keys.keys[9].name), name15);
    EXPECT_EQ(std::string(read_keys.keys[9].program), program128);
    EXPECT_EQ(read.memory1, 0.333333333333333); // the 15-figure value, not one third
    EXPECT_EQ(read.memory2, 0.1);
    EXPECT_EQ(read.font_weight, 400);
    EXPECT_EQ(read.precision, 15);
}

TEST(SettingsFile, UnreadableFilesGiveDefaultsAndASaveWritesAWholeFile) {
    platform_test::ScratchFolder scratch;
    std::string nul_file = "[Font]\nFont size=12\n[Memory]\nMem 1=5";
    // The NUL is added as a single character, since appending a literal would stop at it. The two
    // bytes after it belong to the same line, and the section that follows must still be read.
    nul_file += '\0';
    nul_file += "\xff\xfe\n[Precision]\nNo. of significant figures=10\n";
    scratch.Write("QUORVANE.INI", nul_file);

    shell::ShellSettings settings;
    programs::StoredKeys keys;
    EXPECT_TRUE(shell::LoadShellSettings(settings, keys, {}, scratch.Path("QUORVANE.INI")));
    EXPECT_EQ(settings.font_size, 12);
    EXPECT_EQ(settings.memory1, 5.0);
    EXPECT_EQ(settings.precision, 10);
    ASSERT_TRUE(shell::SaveShellSettings(settings, keys, scratch.Path("QUORVANE.INI")));
    std::string saved = scratch.Read("QUORVANE.INI");
    EXPECT_EQ(saved.find('\0'), std::string::npos);
    std::size_t keys_written = 0;
    for (char c : saved) {
        // Counting equals signs counts keys only because no value contains one; a stored program
        // such as "*1.15=" would add to the total.
        keys_written += c == '=';
    }
    EXPECT_EQ(keys_written, 36u);

    // A folder under the file's name can be neither read nor written as a file. The load reports
    // that with false but still sets every default, which the precision shows by going from 12
    // back to 8 and the window by taking the 7 passed in.
    scratch.MakeFolder("FOLDER.INI");
    shell::ShellSettings from_folder;
    from_folder.precision = 12;
    EXPECT_FALSE(shell::LoadShellSettings(from_folder, keys, {7, 9}, scratch.Path("FOLDER.INI")));
    EXPECT_EQ(from_folder.precision, 8);
    EXPECT_EQ(from_folder.window_left, 7);
    EXPECT_FALSE(shell::SaveShellSettings(from_folder, keys, scratch.Path("FOLDER.INI")));
}

} // namespace

// [Tape] "Keep tape" comes after the 36 keys, and only into the file of a user who has
// turned the option on.
TEST(SettingsWrite, KeepTapeIsWrittenOnlyOnceTurnedOn) {
    shell::ShellSettings settings;
    programs::StoredKeys keys;
    std::string never = Written(settings, keys);
    EXPECT_EQ(never.find("Tape"), std::string::npos);

    // Turning the option on may only add to the end: the text without it must be an exact prefix
    // of the new one.
    settings.keep_tape = true;
    std::string on = Written(settings, keys);
    EXPECT_EQ(on.substr(0, never.size()), never);
    EXPECT_EQ(on.substr(never.size()), "\n\n[Tape]\nKeep tape=Yes\n");

    // Once the key is in the file, turning the option off writes No over it rather than removing
    // the section.
    settings.keep_tape = false;
    EXPECT_NE(Written(settings, keys, on).find("[Tape]\nKeep tape=No\n"), std::string::npos);

    platform::Profile profile;
    platform::LoadProfileText(profile, "[TAPE]\nkeep tape=YES\n");
    shell::ReadShellSettings(settings, keys, profile, shell::WindowPosition{});
    EXPECT_TRUE(settings.keep_tape);
    // The flag is still true from the read before, so false here shows that the reader sets it
    // itself. The value must be the whole word, as for the extra function keys.
    platform::LoadProfileText(profile, "[Tape]\nKeep tape=yesterday\n");
    shell::ReadShellSettings(settings, keys, profile, shell::WindowPosition{});
    EXPECT_FALSE(settings.keep_tape);
}

namespace {

struct RoundTripCase {
    const char* name;
    std::string before; // the file as found
    std::string after;  // the file once read and saved
};

// Every key of the file, with values a save writes back unchanged.
std::string FullFile(const std::string& extra_keys_value) {
    return "; kept by hand\n\n\n[Initial position]\nX pos=-12\nY pos=480\nIcon X pos=700\n"
           "Icon Y pos=-32768\nOn top=Yes\nUser positions icon=No\n\n\n"
           "[Memory]\nMem 1=-0.250000000000000\nMem 2=1.23456789012345e+100\n\n\n"
           "[Program keys]\nFn1 name=Double\nFn1=*2=\nFn2 name=Tax\nFn2=<M1R>*1.15=\n"
           "Fn3 name=\nFn3=\nFn4 name=\nFn4=\nFn5 name=\nFn5=\nFn6 name=\nFn6=\nFn7 name=\n"
           "Fn7=\nFn8 name=\nFn8=\nFn9 name=\nFn9=\nFn10 name=\nFn10=\n"
           "Fn11 name=Fifteen chars!!\nFn11=(1+2)/3=\n\n\n"
           "[Precision]\nNo. of significant figures=12\n\n\n"
           "[Font]\nFont name=Liberation Sans\nFont size=14\nItalic=Yes\nWeight=400\n\n\n"
           "[Extra function keys]\nShow extra function keys=" +
           extra_keys_value +
           "\n\n\n"
           "[Other]\nKeep=this\n\n\n[Tape]\nKeep tape=Yes\n";
}

// A file read and saved again is the same file, byte for byte: every key, the comments,
// the sections of others and the place of each. Names take the spelling a save writes.
TEST(SettingsWrite, AFullFileReadAndSavedStaysByteForByte) {
    // In the last row the file gives only two keys. X pos keeps its 5 and Y pos takes the 9 passed
    // to the reader. The missing keys join the section found, and the missing sections follow
    // after [TAPE]. Keep tape is written although it is off, because the file already has the key.
    const RoundTripCase cases[] = {
        {"as saved", FullFile("Yes"), FullFile("Yes")},
        {"a value read loosely", FullFile("yes"), FullFile("Yes")},
        {"case of names", "[initial POSITION]\nx pos=5\n[TAPE]\nkeep TAPE=no\n",
         "[initial POSITION]\nX pos=5\nY pos=9\nIcon X pos=-32768\nIcon Y pos=-32768\n"
         "On top=No\nUser positions icon=No\n\n\n[TAPE]\nKeep tape=No\n\n\n"
         "[Memory]\nMem 1=0.00000000000000\nMem 2=0.00000000000000\n\n\n[Program keys]\n"
         "Fn1 name=\nFn1=\nFn2 name=\nFn2=\nFn3 name=\nFn3=\nFn4 name=\nFn4=\nFn5 name=\n"
         "Fn5=\nFn6 name=\nFn6=\nFn7 name=\nFn7=\nFn8 name=\nFn8=\nFn9 name=\nFn9=\n"
         "Fn10 name=\nFn10=\nFn11 name=\nFn11=\n\n\n[Precision]\nNo. of significant figures=8\n"
         "\n\n[Font]\nFont name=MS Sans Serif\nFont size=8\nItalic=No\nWeight=700\n\n\n"
         "[Extra function keys]\nShow extra function keys=No\n"},
    };
    for (const RoundTripCase& c : cases) {
        platform::Profile profile;
        platform::LoadProfileText(profile, c.before);
        shell::ShellSettings settings;
        programs::StoredKeys keys;
        shell::ReadShellSettings(settings, keys, profile, {3, 9});
        // The save goes into the profile the settings were read from. That is where the comments,
        // foreign sections and order are held; a new profile would lose them.
        shell::WriteShellSettings(settings, keys, profile);
        EXPECT_EQ(platform::ProfileText(profile), c.after) << c.name;
    }
}

} // namespace
