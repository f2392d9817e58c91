// The paper strip of key scripts: the lines each key writes, function keys and currency
// mode included, that the strip changes nothing the keypad does, its layout and its bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/paper_strip.h"
#include "programs/program_key.h"
#include "tools/key_script.h"
#include "tools/keys_session.h"

namespace tools_test {
namespace {

using Lines = std::vector<std::string>;

// A function key to store before the run. The number counts from 1, as in Fn1, and RunScript takes
// one off for the index.
struct KeyProgram {
    int number;
    const char* name;
    const char* program;
};

struct StripCase {
    const char* script;
    int precision;
    std::vector<KeyProgram> keys;
    Lines lines; // each "value key", or the key alone when the line has no value
};

// Runs a script in a new session and hands the session over for the caller to look into. The keys
// are stored before the session starts, and the strip is taken away after it, so that the start
// cannot undo that. The calculator and the program player each hold a pointer to the strip, so
// both are cleared; with one left, the plain run would still print in part.
std::unique_ptr<tools::KeysSession> RunScript(const char* script, int precision,
                                              const std::vector<KeyProgram>& keys,
                                              bool with_strip = true) {
    auto session = std::make_unique<tools::KeysSession>();
    for (const KeyProgram& key : keys) {
        programs::SetKeyName(session->stored.keys[key.number - 1], key.name);
        programs::SetKeyProgram(session->stored.keys[key.number - 1], key.program);
    }
    tools::StartKeysSession(*session, precision, std::nullopt);
    if (!with_strip) {
        session->calc.strip = nullptr;
        session->player.strip = nullptr;
    }
    std::vector<tools::ScriptStep> steps;
    std::string error;
    // Not ASSERT_TRUE, which returns without a value and so does not compile in a function that
    // returns one. A script with a fault gives no steps, so the session comes back with no key
    // pressed.
    EXPECT_TRUE(tools::ParseKeyScript(script, steps, error)) << error;
    for (const tools::ScriptStep& step : steps) {
        tools::RunStep(*session, step);
    }
    return session;
}

// Gives the lines from the oldest to the newest, value and key joined by one blank. A line without
// a value becomes its key alone, with no blank before it, so the expected lists can be written
// plainly.
Lines StripLines(const core::PaperStrip& strip) {
    Lines lines;
    for (std::size_t i = 0; i < core::StripSize(strip); ++i) {
        const core::StripLine& line = core::StripLineAt(strip, i);
        std::string text(line.Value());
        text += text.empty() ? "" : " ";
        text += line.Key();
        lines.push_back(text);
    }
    return lines;
}

TEST(PaperStripTest, EachScriptPrintsItsLines) {
    // Results are the lines marked "*", and a chain prints only its last one: 4 * 2 / 8 - 1 shows
    // 0 but neither the 8 nor the 1 on the way. A percent prints its own result: 10 % of 50 gives
    // "5. *", and the "=" after it stands alone because no number was typed since. In 2 - 3 <x-y>
    // the operands change places, so the result is 3 - 2 = 1.
    const StripCase cases[] = {
        {"12 + 3 =", 8, {}, {"12. +", "3. =", "15. *"}},
        {"4 * 2 / 8 - 1 =", 8, {}, {"4. \u00d7", "2. \u00f7", "8. -", "1. =", "0. *"}},
        // An operator with no number typed is printed alone; only the last of two counts.
        {"2 + - 3 = * 4 =", 8, {}, {"2. +", "-", "3. =", "-1. *", "\u00d7", "4. =", "-4. *"}},
        {"2 * ( 3 + 4 ) =", 8, {}, {"2. \u00d7", "(", "3. +", "4. )", "7. *", "=", "14. *"}},
        {"50 + 10 % =", 8, {}, {"50. +", "10. %", "5. *", "=", "55. *"}},
        {"5 %", 8, {}, {"5. %"}}, // refused: no result
        {"1 / 0 =", 8, {}, {"1. \u00f7", "0. =", "ERROR. *"}},
        {"5 <M1+> <M1+> <M1R> <M1C> <CLR> 7 <M2+> <M2R> <M2C>",
         8,
         {},
         {"5. M1+", "M1+", "5. M1R", "M1C", "C", "7. M2+", "7. M2R", "M2C"}},
        {"4 <1/x> <+/-> <CLR> 2 - 3 <x-y> =",
         8,
         {},
         {"4. 1/x", "+/-", "C", "2. -", "3. x<->y", "=", "1. *"}},
        {"2 + 3 {CE} 4 = <CLR>", 8, {}, {"2. +", "CE", "4. =", "6. *", "C"}},
        {"{CLIP 42abc} {PASTE} + {PICK 0} 2 = {PICK 1}",
         8,
         {},
         {"42. Paste", "+", "42. Pick", "2. =", "44. *", "44. Pick"}},
        {"{COPY} {OFF} 1 2 .", 8, {}, {}}, // copy, off and a number being typed print nothing
        {"1.5 * 3 =", 2, {}, {"1.50 \u00d7", "3.00 =", "4.50 *"}},
        {"1234567 * 1000 =", 8, {}, {"1234567. \u00d7", "1000. =", "1.234567   9 *"}},
        {"21 <Fn1> <Fn2>",
         8,
         {{1, "Double", "* 2 ="}, {2, "", "<M1+>"}},
         {"Fn1 Double", "21. \u00d7", "2. =", "42. *", "Fn2", "M1+"}},
        // A run inside a run opens its own line; a key its own program starts again does
        // not run, and so prints nothing.
        {"<Fn1>",
         8,
         {{1, "Outer", "5 <Fn2> <Fn1> ="}, {2, "Inner", "+ 1"}},
         {"Fn1 Outer", "Fn2 Inner", "5. +", "1. =", "6. *"}},
    };
    for (const StripCase& c : cases) {
        auto session = RunScript(c.script, c.precision, c.keys);
        EXPECT_EQ(StripLines(session->strip), c.lines) << c.script;
    }
}

TEST(PaperStripTest, TheKeypadDoesTheSameWithOrWithoutTheStrip) {
    const char* scripts[] = {
        "2 + 3 * 4 = 5 <M1+> 7 <M1R> {CLIP 3} {PASTE} {PICK 2} 1 / 0 = <+/-> <x-y>",
        "12345678 . 9 + ( ( 3 + 4 ) + 5 ) = 50 - 10 % - 3 = {CE} <1/x> <CLR>",
    };
    // Fn2 starts itself, so the refusal of a key that is already running is compared with and
    // without the strip as well.
    std::vector<KeyProgram> keys = {{1, "Tax", "* 1.2 ="}, {2, "Loop", "<Fn2> 1"}};
    for (const char* script : scripts) {
        for (int precision : {2, 8, 15}) {
            // Both function keys end every script, so they run from whatever state it leaves, an
            // error included.
            std::string keyed = std::string(script) + " <Fn1> <Fn2>";
            auto watched = RunScript(keyed.c_str(), precision, keys);
            auto plain = RunScript(keyed.c_str(), precision, keys, false);
            EXPECT_EQ(watched->host.TapeTexts(), plain->host.TapeTexts()) << script;
            EXPECT_EQ(watched->host.beeps, plain->host.beeps) << script;
            EXPECT_EQ(watched->calc.memories.Memory1, plain->calc.memories.Memory1);
            // Shows that the watched run did print. With an empty strip the comparisons above
            // would set two silent runs side by side and prove nothing.
            EXPECT_GT(core::StripSize(watched->strip), 0u);
        }
    }
}

TEST(PaperStripTest, LinesRightAlignValuesWithKeysInAColumnOfTheirOwn) {
    auto session = RunScript("12.5 + 1234567 = <CLR>", 8, {{1, "Double", "* 2 ="}});
    // The script never presses Fn1, so its line is written directly; only its layout matters here.
    core::WriteKeyRunLine(session->strip, 1, "Double");
    // Values end at column 22 and two blanks follow, so each key starts at column 25: "12.5" has
    // 18 blanks before it and "1234567." has 14. A line with no value keeps its key in that column
    // behind 24 blanks. The text ends every line with a line break, while StripLineText below
    // gives the line without one.
    EXPECT_EQ(core::StripText(session->strip), "                  12.5  +\n"
                                               "              1234567.  =\n"
                                               "             1234579.5  *\n"
                                               "                        C\n"
                                               "                        Fn1 Double\n");
    EXPECT_EQ(core::StripLineText(core::StripLineAt(session->strip, 3)),
              "                        C");
}

TEST(PaperStripTest, KeepsTheNewestLinesUpToItsLimit) {
    core::PaperStrip strip;
    // Set before the first line goes in, so the ring has this size from the start.
    strip.line_limit = 3;
    for (int i = 1; i <= 7; ++i) {
        core::AddStripLine(strip, std::to_string(i) + ".", "+");
    }
    EXPECT_EQ(StripLines(strip), (Lines{"5. +", "6. +", "7. +"}));
    // Counts every line ever added, the four dropped ones included, so it goes on rising when the
    // size stays at 3.
    EXPECT_EQ(strip.lines_added, 7u);
    // Checks the memory held and not just the lines shown: a vector left to double its room would
    // go from 2 to 4.
    EXPECT_EQ(strip.lines.capacity(), 3u) << "the ring grows no further";
    core::ClearStrip(strip);
    EXPECT_EQ(core::StripSize(strip), 0u);
    // Added after the ring has gone round and been cleared. The new line must come out alone and
    // first, with no old line or old starting place showing through.
    core::AddStripLine(strip, "8.", "=");
    EXPECT_EQ(StripLines(strip), Lines{"8. ="});
}

} // namespace
} // namespace tools_test
