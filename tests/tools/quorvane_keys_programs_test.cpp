// quorvane-keys with function keys: --key, the dialog's recording ({REC n}, {END},
// {CANCEL}), the names, programs and recording of the report, and --settings / --save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tests/platform/as_unprivileged.h"
#include "tests/platform/scratch_folder.h"
#include "tests/tools/run_program.h"

namespace tools_test {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

json Keys(const std::vector<std::string>& args) {
    ProgramRun run = RunProgram(QUORVANE_KEYS_PATH, args, "");
    EXPECT_EQ(run.status, 0) << run.err;
    return json::parse(run.out);
}

Strings Eleven(std::initializer_list<std::pair<int, std::string>> set) {
    Strings texts(11);
    for (const auto& [number, text] : set) {
        texts[number - 1] = text;
    }
    return texts;
}

TEST(QuorvaneKeysProgramsTest, StoredProgramsRunAndAreReported) {
    json report = Keys({"--key", "2=+ 1", "--key", "1=5 <Fn2> =", "<Fn1>"});
    EXPECT_EQ(report["tape"][0], "           6.");
    EXPECT_EQ(report["programs"], Eleven({{1, "5 <Fn2> ="}, {2, "+ 1"}}));
    EXPECT_EQ(report["names"], Strings(11));
    EXPECT_TRUE(report["recording"].is_null());

    report = Keys({"--key", "1=<Fn1>", "<Fn1>"});
    EXPECT_EQ(report["messages"], Strings{"Error in execution of Fn1"});
    EXPECT_EQ(report["beeps"], 1);
}

TEST(QuorvaneKeysProgramsTest, TheReadmesWalkThroughDoublesANumber) {
    // 21 typed first, then Fn1 recorded from * 2 =, then 21 and F1.
    json report = Keys({"21 {REC 1} * 2 = {END} 21 <Fn1>"});
    EXPECT_EQ(report["tape"][0], "          42.");
    EXPECT_EQ(report["programs"], Eleven({{1, " * 2 = "}})); // as the recorder writes it
    EXPECT_EQ(report["beeps"], 0);
    // From a fresh start the "*" has no number to work on: it beeps, and is recorded all
    // the same, since the key replays what was pressed.
    report = Keys({"{REC 1} * 2 = {END} 21 <Fn1>"});
    EXPECT_EQ(report["tape"][0], "          42.");
    EXPECT_EQ(report["programs"], Eleven({{1, " * 2 = "}}));
    EXPECT_EQ(report["beeps"], 1);
}

struct RecordCase {
    const char* script;
    Strings programs;
    json recording;
};

TEST(QuorvaneKeysProgramsTest, RecordingWritesTheProgramsTheDialogWould) {
    const RecordCase cases[] = {
        {"{REC 1}12+3={END}", Eleven({{1, "12 + 3 = "}}), nullptr},
        {"{REC 1}12+3=", Strings(11), "12 + 3 = "},
        {"{REC 1}7+-2", Strings(11), "7 - 2"},
        {"1+{REC 2}5<M1+>", Strings(11), "5<M1+>"},
        {"{REC 1}12+3={CANCEL}", Strings(11), nullptr},
        // A second {REC} chooses another key in the same dialog; both are stored.
        {"{REC 1}1+2{REC 2}*3={END}", Eleven({{1, "1 + 2"}, {2, " * 3 = "}}), nullptr},
        // Choosing a key again goes on at the end of its program.
        {"{REC 1}1+{REC 2}2={REC 1}3={END}", Eleven({{1, "1 + 3 = "}, {2, "2 = "}}), nullptr},
        // The key being programmed runs its stored program and records only its token.
        {"{REC 3}<Fn3><Fn5>{END}", Eleven({{3, "9<Fn3><Fn5>"}}), nullptr},
        {"{END}{CANCEL}1", Eleven({{3, "9"}}), nullptr}, // no dialog: nothing to end
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.script);
        json report = Keys({"--key", "3=9", c.script});
        Strings expected = c.programs;
        if (expected[2].empty()) {
            expected[2] = "9";
        }
        EXPECT_EQ(report["programs"], expected);
        EXPECT_EQ(report["recording"], c.recording);
    }
}

TEST(QuorvaneKeysProgramsTest, BadKeysAndRecordingNamesAreFaults) {
    const std::vector<std::vector<std::string>> faults = {
        {"--key", "0=1"},
        {"--key", "12=1"},
        {"--key", "1"},
        {"--key", "x=1"},
        {"--key", "1=" + std::string(129, '1')},
        {"{REC 0}"},
        {"{REC 12}"},
        {"{REC}"},
        {"{END 1}"},
    };
    for (const std::vector<std::string>& args : faults) {
        ProgramRun run = RunProgram(QUORVANE_KEYS_PATH, args, "");
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "") << args.back();
    }
    EXPECT_EQ(Keys({"--key", "1=" + std::string(128, '1')})["programs"][0], std::string(128, '1'));
}

TEST(QuorvaneKeysProgramsTest, SettingsFileStartsTheRunAndSaveWritesItBack) {
    platform_test::ScratchFolder folder;
    folder.Write("QUORVANE.INI", "[Memory]\nMem 1=10\n[Program keys]\nFn2 name=Add one\n"
                                 "Fn2=+1=\n[Precision]\nNo. of significant figures=15\n"
                                 "[Other]\nkept=1\n");
    std::string file = folder.Path("QUORVANE.INI");
    json report = Keys({"--settings", file, "--save", file, "<M1R><Fn2>{REC 1}2*3={END}<M2+>"});
    EXPECT_EQ(report["precision"], 15);
    EXPECT_EQ(report["caption11"], "10.0000000000000");
    EXPECT_EQ(report["memory2"], 6.0); // 10 + 1 =, then 2 * 3 = recorded
    EXPECT_EQ(report["names"], Eleven({{2, "Add one"}}));
    EXPECT_EQ(report["programs"], Eleven({{1, "2 * 3 = "}, {2, "+1="}}));

    report = Keys({"--settings", file, ""});
    EXPECT_EQ(report["precision"], 15);
    EXPECT_EQ(report["memory1"], 10.0);
    EXPECT_EQ(report["memory2"], 6.0);
    // The settings file keeps no blanks at the ends of a value; in a program they mean nothing.
    EXPECT_EQ(report["programs"], Eleven({{1, "2 * 3 ="}, {2, "+1="}}));
    EXPECT_EQ(report["names"], Eleven({{2, "Add one"}}));
    std::string text = folder.Read("QUORVANE.INI");
    EXPECT_NE(text.find("Fn1=2 * 3 ="), std::string::npos) << text;
    EXPECT_NE(text.find("[Other]\nkept=1\n"), std::string::npos) << text;
}

TEST(QuorvaneKeysProgramsTest, AFifteenCharacterNameAndA128CharacterProgramSurviveASave) {
    platform_test::ScratchFolder folder;
    std::string program(120, '1');
    program += "+2=<Fn10>";
    program.resize(128);
    std::string file = folder.Path("sub/QUORVANE.INI"); // the folder is made when needed
    folder.MakeFolder("sub");
    folder.Write("sub/QUORVANE.INI", "[Program keys]\nFn11 name=Fifteen chars!!\n");
    Keys({"--settings", file, "--save", file, "--key", "11=" + program, "--precision", "9"});
    json report = Keys({"--settings", file, ""});
    EXPECT_EQ(report["programs"][10], program);
    EXPECT_EQ(report["names"][10], "Fifteen chars!!");
    EXPECT_EQ(report["precision"], 9);
}

TEST(QuorvaneKeysProgramsTest, AMissingSettingsFileGivesTheDefaultsAndAFailedSaveIsReported) {
    platform_test::ScratchFolder folder;
    json report = Keys({"--settings", folder.Path("none.ini"), "1"});
    EXPECT_EQ(report["precision"], 8);
    EXPECT_EQ(report["programs"], Strings(11));

    folder.MakeFolder("QUORVANE.INI"); // a folder where the file should be
    ProgramRun run =
        RunProgram(QUORVANE_KEYS_PATH, {"--save", folder.Path("QUORVANE.INI"), "1"}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("could not be saved"), std::string::npos);
    EXPECT_EQ(json::parse(run.out)["tape"][0], "           1.");
}

// A named settings file or program set that is there but cannot be read stops the run, as
// a bad program set does: exit code 2, its name and the reason, nothing on standard output.
// The unreadable file is tried as an ordinary user (root reads it all the same).
TEST(QuorvaneKeysProgramsTest, AFileThatCannotBeReadIsAnError) {
    platform_test::ScratchFolder folder;
    folder.MakeFolder("folder.ini");
    ASSERT_EQ(mkfifo(folder.Path("pipe.ini").c_str(), 0600), 0);
    folder.Write("huge.ini", "[Memory]\nMem 1=3\n");
    std::filesystem::resize_file(folder.Path("huge.ini"), std::uintmax_t{3} << 30);
    folder.Write("secret.ini", "[Memory]\nMem 1=3\n");
    ASSERT_EQ(chmod(folder.Path("secret.ini").c_str(), 0), 0);
    platform_test::GiveToUnprivileged(folder.Root());
    platform_test::GiveToUnprivileged(folder.Path("pipe.ini"));
    const struct {
        const char* option;
        const char* file;
        const char* reason;
    } cases[] = {
        {"--settings", "folder.ini", "Not a regular file"},
        {"--settings", "pipe.ini", "Not a regular file"},
        {"--settings", "huge.ini", "Larger than 1 MiB"},
        {"--settings", "secret.ini", "Permission denied"},
        {"--programs", "huge.ini", "Larger than 1 MiB"},
        {"--programs", "secret.ini", "Permission denied"},
    };
    for (const auto& c : cases) {
        std::string path = folder.Path(c.file);
        std::string expected = "quorvane-keys: " + path + " could not be read: " + c.reason + "\n";
        int answer = platform_test::AsUnprivileged([&] {
            ProgramRun run = RunProgram(QUORVANE_KEYS_PATH, {c.option, path, "1"}, "");
            return (run.status == 2 ? 0 : 1) | (run.out.empty() ? 0 : 2) |
                   (run.err == expected ? 0 : 4);
        });
        EXPECT_EQ(answer, 0) << c.option << " " << c.file << ": 1 exit code, 2 output, 4 message";
    }
}

// --save never writes over a settings file too large to be read, and says why.
TEST(QuorvaneKeysProgramsTest, ASaveOverAFileTooLargeToReadFails) {
    platform_test::ScratchFolder folder;
    folder.Write("QUORVANE.INI", "");
    std::filesystem::resize_file(folder.Path("QUORVANE.INI"), std::uintmax_t{20} << 30);
    std::string file = folder.Path("QUORVANE.INI");
    ProgramRun run = RunProgram(QUORVANE_KEYS_PATH, {"--save", file, "1"}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorvane-keys: the settings could not be saved to " + file +
                           ": Larger than 1 MiB\n");
    EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t{20} << 30);
}

} // namespace
} // namespace tools_test
