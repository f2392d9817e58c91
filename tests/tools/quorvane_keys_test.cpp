// The quorvane-keys program itself: options, scripts, standard input, the JSON it prints
// and the exit status for faults.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/tools/run_program.h"

namespace tools_test {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// EXPECT_EQ does not stop a test, so a failed run still reaches json::parse, which throws when the
// output is not JSON; the test then fails there too.
json Keys(const std::vector<std::string>& args, const std::string& input = "") {
    ProgramRun run = RunProgram(QUORVANE_KEYS_PATH, args, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return json::parse(run.out);
}

TEST(QuorvaneKeysTest, PrintsEveryKeyOfTheReport) {
    json report = Keys({"2+3*4="});
    // Operators apply in the order typed, with no precedence: 2+3 gives 5, and 5*4 gives 20, not
    // 14.
    EXPECT_EQ(report["tape"], (Strings{"          20.", "          20."}));
    EXPECT_EQ(report["selected"], 0);
    EXPECT_EQ(report["beeps"], 0);
    EXPECT_EQ(report["memory1"], 0.0);
    EXPECT_EQ(report["memory2"], 0.0);
    EXPECT_EQ(report["caption11"], "Mem  1 &Recall");
    EXPECT_EQ(report["caption12"], "Mem  2 Recall");
    EXPECT_TRUE(report["clipboard"].is_null());
    EXPECT_EQ(report["messages"], json::array());
    EXPECT_EQ(report["precision"], 8);
    EXPECT_EQ(report["precision_menu_enabled"], true);
    EXPECT_EQ(report["quit"], false);
    // Pins the set of keys: twelve are checked above and three are named here, so a key added to
    // the report fails this test until the count is raised.
    EXPECT_EQ(report.size(), 15u); // and names, programs and recording
}

TEST(QuorvaneKeysTest, FreshStartShowsZeroAndArgumentsJoinWithABlank) {
    // With no script argument the program reads standard input, which is empty here, so no key is
    // pressed.
    EXPECT_EQ(Keys({})["tape"], Strings{"           0."});
    EXPECT_EQ(Keys({"1", "2"})["tape"], Strings{"          12."}); // a blank joins a number
    // "-" is the minus operator, never a sign; "--" ends the options.
    EXPECT_EQ(Keys({"--", "-3="})["tape"], (Strings{"           3.", "           3."}));
}

TEST(QuorvaneKeysTest, ReadsStandardInputWithoutScriptArguments) {
    json report = Keys({"--precision", "15"}, "1/3=\n<M1+>\n");
    EXPECT_EQ(report["precision"], 15);
    // Shown with an exponent: 3.333333333333333 times ten to the power -1.
    EXPECT_EQ(report["tape"][0], "  3.333333333333333 -001");
    // Compared for equality, with no tolerance: the JSON number must carry enough digits to give
    // back the same double, while the caption below stops at 15 decimals.
    EXPECT_EQ(report["memory1"].get<double>(), 1.0 / 3.0); // exact round trip
    EXPECT_EQ(report["caption11"], "0.333333333333333");
}

TEST(QuorvaneKeysTest, ClipboardCopyPasteAndMessages) {
    // The leading blank and the trailing letters of the clipboard text do not count: 42 is pasted,
    // and 42+1 gives 43.
    json report = Keys({"--clipboard", " 42abc", "{PASTE}+1=<M2+>{COPY}"});
    EXPECT_EQ(report["tape"][0], "          43.");
    EXPECT_EQ(report["clipboard"], "43.000000");
    EXPECT_EQ(report["memory2"], 43.0);
    EXPECT_EQ(report["caption12"], "43.000000");
    // 2.5*2 gives the 5 on the tape. Of the two pastes after it only the 7 remains: the second
    // replaces the pasted 2.5 and does not add digits to it.
    report = Keys({"{CLIP 2.5}{PASTE}*2={PASTE}{CLIP 7}{PASTE}"});
    EXPECT_EQ(report["tape"], (Strings{"           7.", "           5."}));
    report = Keys({"{PASTE}"}); // no text: nothing happens
    EXPECT_EQ(report["tape"], Strings{"           0."});
    EXPECT_EQ(report["precision_menu_enabled"], true);
}

TEST(QuorvaneKeysTest, GrowthFailureMessageIsReported) {
    std::string script;
    // Each round types a number and opens a parenthesis that is never closed, so pending operands
    // pile up.
    for (int i = 0; i < 7200; ++i) {
        script += "1(";
    }
    // The last 7200 - 7168 = 32 rounds give one message each, and the run still exits with status
    // 0, which Keys checks.
    json report = Keys({script});
    // 7168 operands fit; each later push that needs room is refused with the message.
    EXPECT_EQ(report["messages"], Strings(7200 - 7168, "Unable to continue\n"));
}

TEST(QuorvaneKeysTest, PrecisionMenuCommandAndPick) {
    json report = Keys({"1{PREC 15}"}); // greyed while a number is typed
    EXPECT_EQ(report["precision"], 8);
    // The "=" ends the number, so the command now takes effect. The display gets two decimals,
    // while the tape line already written keeps its old form.
    report = Keys({"1={PREC 2}"});
    EXPECT_EQ(report["precision"], 2);
    EXPECT_EQ(report["tape"], (Strings{"          1.00", "           1."}));
    // Any index from 0 up passes the script parser, so {PICK 9} is no fault even though the tape
    // is shorter than that.
    report = Keys({"2+3={PICK 1}{PICK 9}"});
    EXPECT_EQ(report["tape"].size(), 3u);
    EXPECT_EQ(report["selected"], 0);
}

TEST(QuorvaneKeysTest, OffEndsTheRun) {
    // Steps after {OFF} are not run: the display stays at 5 and does not become 57.
    json report = Keys({"5{OFF}7"});
    EXPECT_EQ(report["quit"], true);
    EXPECT_EQ(report["tape"], Strings{"           5."});
}

TEST(QuorvaneKeysTest, MemoriesThatAreNotFiniteAreGivenAsText) {
    // JSON has no numbers for infinity or NaN, hence the text. In the third case the memory holds
    // inf and then has -inf added, which gives nan.
    const struct {
        const char* script;
        json memory1;
    } cases[] = {
        {"1/0=<M1+>", "inf"},
        {"0-1=/0=<M1+>", "-inf"},
        {"1/0=<M1+>C0-1=/0=<M1+>", "nan"},
        {"1/4=<M1+>", 0.25},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Keys({"--precision", "2", c.script})["memory1"], c.memory1) << c.script;
    }
}

TEST(QuorvaneKeysTest, NamesAndProgramsAreCarriedAsUtf8) {
    const std::string e_acute = "\xC3\xA9";
    const std::string smileys = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80";
    const std::string stray = "\xFF"; // no part of a UTF-8 character
    json report = Keys({"--key", "1=" + e_acute + "5", "--key", "2=" + smileys, "--key",
                        "3=" + stray + "5", "<Fn1>"});
    EXPECT_EQ(report["programs"][0], e_acute + "5");
    EXPECT_EQ(report["programs"][1], smileys);
    // JSON text must be valid UTF-8, so the stray byte comes back as the replacement character.
    // The "5" is a string of its own because "\xBD5" would be read as one longer hex escape.
    EXPECT_EQ(report["programs"][2], "\xEF\xBF\xBD" + std::string("5")); // U+FFFD
}

TEST(QuorvaneKeysTest, ErrorsShowTheScriptsControlCharactersEscaped) {
    const struct {
        std::vector<std::string> args;
        const char* shown;
    } cases[] = {
        {{"1{\x1b]0;owned\x07}"}, "unknown braced name {\\x1B]0;owned\\x07}"},
        {{"--format", "\x1b[2J"}, "--format needs text, json or strip, not \"\\x1B[2J\""},
        {{"--key", "x\x9b"}, "--key needs N=PROGRAM, not \"x\\x9B\""},
    };
    for (const auto& c : cases) {
        ProgramRun run = RunProgram(QUORVANE_KEYS_PATH, c.args, "");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
        // Looks for the raw bytes in the whole message, so a control character printed unescaped
        // beside the escaped form fails as well.
        EXPECT_EQ(run.err.find_first_of("\x07\x1b\x9b"), std::string::npos) << run.err;
    }
}

TEST(QuorvaneKeysTest, FaultsExitWithStatusTwoBeforeAnyKey) {
    // The first case has a good key before the fault. It must still print nothing, since a script
    // is parsed whole before its first step runs.
    const std::vector<std::vector<std::string>> faults = {
        {"1", "{FOO}"},  {"{PICK x}"},           {"--precision", "7", "1"},
        {"--precision"}, {"--volume", "3", "1"}, {"{PREC 99}"},
        {"1{CLIP 2"},
    };
    for (const std::vector<std::string>& args : faults) {
        ProgramRun run = RunProgram(QUORVANE_KEYS_PATH, args, "");
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        EXPECT_NE(run.err.find("quorvane-keys: "), std::string::npos) << args[0];
    }
}

} // namespace
} // namespace tools_test
