// Scripts to steps: the program-string syntax as the player reads it, and braced names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/key_script.h"

namespace tools_test {
namespace {

using tools::StepKind;

// One script and what it must parse to. The codes are written as plain numbers, so the table pins
// their values: a typed digit or operator has its ASCII code, while a token such as <M1R> gives
// one code of its own.
struct ScriptCase {
    const char* script;
    std::vector<int> commands; // the steps' commands, in order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScriptCase. A failing case then shows its script.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << '"' << c.script << '"';
}

class KeyScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptTest, ReadsCommandsAsThePlayerDoes) {
    std::vector<tools::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(tools::ParseKeyScript(GetParam().script, steps, error)) << error;
    std::vector<int> commands;
    for (const tools::ScriptStep& step : steps) {
        // The table holds only scripts of plain commands; a {PICK n} among them would fail here,
        // since it gives a step of another kind.
        EXPECT_EQ(step.kind, StepKind::Command);
        commands.push_back(step.command);
    }
    EXPECT_EQ(commands, GetParam().commands);
}

const ScriptCase kScriptCases[] = {
    {"12 + 3 =", {49, 50, 43, 51, 61}},
    {"2*(3-4)/5%.", {50, 42, 40, 51, 45, 52, 41, 47, 53, 37, 46}},
    {"<M1R>5", {11, 53}},
    {"<M1+><M1C><M2R><M2+><M2C>", {4, 3, 12, 6, 7}},
    {"<+/-><1/x><CLR><x-y>", {5015, 44, 5022, 5013}},
    {"<Fn1><Fn4><Fn5><Fn10><Fn11>", {5027, 5030, 5031, 5036, 5037}},
    {"<m1r>", {49}},      // no token in lower case: only its digit runs
    {"<Fn12>", {49, 50}}, // no such token: its digits run
    {"<12345678>9", {49, 50, 51, 52, 53, 54, 55, 56, 57}}, // past 9 characters: no token
    {"<M1R", {49}},
    {"abc\n\t!", {}},
    {"{CE}{OFF}{COPY}{PASTE}", {5025, 1, 57634, 57637}},
};

INSTANTIATE_TEST_SUITE_P(Script, KeyScriptTest, ::testing::ValuesIn(kScriptCases));

TEST(KeyScriptNamesTest, BracedNamesWithArguments) {
    std::vector<tools::ScriptStep> steps;
    std::string error;
    // {CLIP  42abc} has two blanks: the first ends the name and the second belongs to the text, so
    // " 42abc" is expected.
    ASSERT_TRUE(
        tools::ParseKeyScript("{PICK 3}1{PREC 15}{PREC 2}{CLIP  42abc}{CLIP}", steps, error))
        << error;
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].kind, StepKind::Pick);
    EXPECT_EQ(steps[0].number, 3);
    EXPECT_EQ(steps[1].command, 49);
    EXPECT_EQ(steps[2].kind, StepKind::Precision);
    EXPECT_EQ(steps[2].number, 15);
    EXPECT_EQ(steps[3].number, 2);
    EXPECT_EQ(steps[4].kind, StepKind::Clip);
    EXPECT_EQ(steps[4].text, " 42abc");
    EXPECT_EQ(steps[5].text, "");
}

TEST(KeyScriptNamesTest, FaultsAreNamedAndGiveNoSteps) {
    const char* faults[] = {"1{FOO}",    "{ce}",     "{CE 1}",    "{PICK}",     "{PICK x}",
                            "{PICK -1}", "{PREC 7}", "{PREC 16}", "{PREC 1 5}", "12{CLIP 3"};
    // "1{FOO}" and "12{CLIP 3" begin with good keys, so the empty steps show that those read
    // before the fault are dropped too.
    for (const char* script : faults) {
        // Fresh for each script, or a message left from the one before would pass for this one's.
        std::vector<tools::ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(tools::ParseKeyScript(script, steps, error)) << script;
        EXPECT_TRUE(steps.empty()) << script;
        EXPECT_FALSE(error.empty()) << script;
    }
}

} // namespace
} // namespace tools_test
