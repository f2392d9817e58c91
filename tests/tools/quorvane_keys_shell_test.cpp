// quorvane-keys in the shell: function keys from a program set or the settings file
// (--programs), the display value alone for pipes (--format text), the paper strip
// (--format strip), and "-" for standard input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/platform/scratch_folder.h"
#include "tests/tools/run_program.h"

namespace tools_test {
namespace {

using nlohmann::json;

ProgramRun Keys(const std::vector<std::string>& args, const std::string& input = "") {
    return RunProgram(QUORVANE_KEYS_PATH, args, input);
}

TEST(QuorvaneKeysShellTest, TextFormatPrintsTheDisplayValueAlone) {
    ProgramRun run = Keys({"--key", "1=* 2 =", "--format", "text", "-"}, "21 <Fn1>\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "42.\n");
    EXPECT_EQ(run.err, "");

    EXPECT_EQ(Keys({"--format", "text", "--precision", "15", "1/3="}).out,
              "3.333333333333333 -001\n");
    EXPECT_EQ(Keys({"--format", "text"}).out, "0.\n"); // nothing typed: the fresh display
    EXPECT_EQ(json::parse(Keys({"--format", "json", "5"}).out)["tape"][0], "           5.");

    // What the calculator says goes to standard error, beside the value.
    run = Keys({"--key", "1=<Fn1>", "--format", "text", "<Fn1>"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "0.\n");
    EXPECT_EQ(run.err, "quorvane-keys: Error in execution of Fn1\n");
}

TEST(QuorvaneKeysShellTest, StripFormatPrintsThePaperStrip) {
    ProgramRun run = Keys({"--key", "1=* 2 =", "--format", "strip", "21 <Fn1> <Fn1>"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "                        Fn1\n"
                       "                   21.  \u00d7\n"
                       "                    2.  =\n"
                       "                   42.  *\n"
                       "                        Fn1\n"
                       "                        \u00d7\n"
                       "                    2.  =\n"
                       "                   84.  *\n");
    EXPECT_EQ(Keys({"--format", "strip", "1 2"}).out, ""); // a number being typed: no line yet

    // A key's name from a file may hold anything; the terminal gets its controls escaped.
    platform_test::ScratchFolder folder;
    folder.Write("set.ini", "[Program keys]\nFn1 name=Tax\x1b]0;owned\x07\nFn1=+\n");
    run = Keys({"--programs", folder.Path("set.ini"), "--format", "strip", "5 <Fn1>"});
    EXPECT_EQ(run.out, "                        Fn1 Tax\\x1B]0;owned\\x07\n"
                       "                    5.  +\n");

    run = Keys({"--format", "paper", "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--format needs text, json or strip, not \"paper\""), std::string::npos);
}

TEST(QuorvaneKeysShellTest, ALoneDashReadsStandardInputAndAmongOthersIsMinus) {
    EXPECT_EQ(Keys({"--format", "text", "-"}, "2+3*4=").out, "20.\n");
    EXPECT_EQ(Keys({"--format", "text", "5", "-", "3", "="}, "9").out, "2.\n");
}

TEST(QuorvaneKeysShellTest, ProgramSetGivesTheKeysItNamesAndKeyOptionsComeAfter) {
    platform_test::ScratchFolder folder;
    folder.Write("vat.ini", "; from the shop\n[Program keys]\nFn1 name=add VAT\nFn1=* 1.2 =\n"
                            "Fn2 name=net of VAT\nFn2=/ 1.2 =\n");
    std::string set = folder.Path("vat.ini");
    ProgramRun run = Keys({"--programs", set, "--format", "text", "100 <Fn1>"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "120.\n");
    json report = json::parse(Keys({"--programs", set, "--key", "2=+ 1 =", "--key", "3=9"}).out);
    EXPECT_EQ(report["names"][0], "add VAT");
    EXPECT_EQ(report["names"][1], "net of VAT");
    EXPECT_EQ(report["programs"][1], "+ 1 =");
    EXPECT_EQ(report["programs"][2], "9");
}

// The settings file is read as the calculator reads it: its keys replace all eleven, and a
// program longer than the limit is cut, not refused.
TEST(QuorvaneKeysShellTest, TheSettingsFileRunsTheKeysMadeInTheWindow) {
    platform_test::ScratchFolder folder;
    folder.Write("QUORVANE.INI", "[Memory]\nMem 1=5\n[Program keys]\nFn1 name=Double\nFn1=* 2 =\n"
                                 "Fn4=" +
                                     std::string(130, '7') +
                                     "\n[Precision]\n"
                                     "No. of significant figures=15\n");
    std::string settings = folder.Path("QUORVANE.INI");
    ProgramRun run = Keys({"--programs", settings, "--key", "2=1", "--format", "json", "21<Fn1>"});
    EXPECT_EQ(run.status, 0) << run.err;
    json report = json::parse(run.out);
    EXPECT_EQ(report["tape"][0], "          42."); // precision 8: only the keys are taken
    EXPECT_EQ(report["memory1"], 0.0);
    EXPECT_EQ(report["names"][0], "Double");
    EXPECT_EQ(report["programs"][1], "1");
    EXPECT_EQ(report["programs"][3], std::string(128, '7'));
}

TEST(QuorvaneKeysShellTest, AFaultyOrMissingProgramsFileStopsBeforeAnyKey) {
    platform_test::ScratchFolder folder;
    folder.Write("bad.ini", "[Program keys]\nFn1=1\nFn12=2\n");
    ProgramRun run = Keys({"--programs", folder.Path("bad.ini"), "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quorvane-keys: " + folder.Path("bad.ini") +
                           ": Line 3 (Fn12=2): \"Fn12\" is not a key of Fn1 to Fn11\n");

    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--programs", folder.Path("none.ini"), "1"},
                                               {"--programs", folder.Root(), "1"},
                                               {"--format", "xml", "1"},
                                               {"--programs"}}) {
        run = Keys(args);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_EQ(run.out, "") << args[1];
        EXPECT_EQ(run.err.rfind("quorvane-keys: ", 0), 0u) << args[1];
    }
}

} // namespace
} // namespace tools_test
