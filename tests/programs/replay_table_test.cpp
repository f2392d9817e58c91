// Keys recorded into Fn1 on a fresh calculator, and Fn1 pressed on another fresh one: the
// display, the tape and the memories are the same, and the live display is the one given.
// Each row is a way the recorder once wrote a program that computed something else.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/program_key.h"
#include "tools/key_script.h"
#include "tools/keys_session.h"

namespace programs {
namespace {

struct ReplayCase {
    const char* keys;  // keyed while recording Fn1 (Fn2 and Fn3 have the programs below)
    const char* shown; // the display, live and replayed
    const char* program;
};

constexpr const char* kFn2 = "";
constexpr const char* kFn3 = "+1";

struct Outcome {
    std::vector<std::string> tape;
    double memory1;
    double memory2;
    std::string program;
};

// A fresh calculator with the function keys' programs, which runs the keys.
Outcome RunKeys(const std::string& keys, const char* fn1) {
    auto session = std::make_unique<tools::KeysSession>();
    tools::StartKeysSession(*session, 8, std::nullopt);
    SetKeyProgram(session->stored.keys[0], fn1);
    SetKeyProgram(session->stored.keys[1], kFn2);
    SetKeyProgram(session->stored.keys[2], kFn3);
    std::vector<tools::ScriptStep> steps;
    std::string error;
    EXPECT_TRUE(tools::ParseKeyScript(keys, steps, error)) << error;
    for (const tools::ScriptStep& step : steps) {
        tools::RunStep(*session, step);
    }
    return {session->host.TapeTexts(), session->calc.memories.Memory1,
            session->calc.memories.Memory2, session->stored.keys[0].program};
}

TEST(RecordedReplay, ProgramsReplayWhatWasKeyed) {
    const ReplayCase cases[] = {
        // An operator key's text stays before a token that follows it.
        {"5+<M1C>3=", "8.", "5 + <M1C>3 = "},
        {"5+<M1+>3=", "8.", "5 + <M1+>3 = "},
        {"2+<+/->3=", "1.", "2 + <+/->3 = "},
        {"2+<M2R>=", "2.", "2 + <M2R> = "},
        // The number being typed goes on after a token pressed in its middle.
        {"12<Fn2>3=", "123.", "12<Fn2>3 = "},
        {"12<Fn3>3=", "25.", "12<Fn3>3 = "}, // 12 + 13
        {"12<M1C>3=", "123.", "12<M1C>3 = "},
        {"5<1/x>3<1/x>(=", "15.", "5<1/x>3<1/x> (  = "}, // 3 could not be pushed: still typed
        {"7<Fn3>0=", "17.", "7<Fn3>0 = "},               // 7 + 10
        {"5<1/x>0*0.=", "0.", "5<1/x>0 * 0. = "},        // 0 refused: the second 0 pushes the "*"
        // "(" is written as itself: it neither repeats ")" nor becomes an operator key.
        {"1+2*(3+4)(5)=", "15.", "1 + 2 * ( 3 + 4 )  ( 5 )  = "},
        {"1+2(3)=", "7.", "1 + 2 ( 3 )  = "},
        {"5=(2)=", "2.", "5 =  ( 2 )  = "},
        // Only an operator key replaces an operator key.
        {"2*(3+4+)=", "14.", "2 * ( 3 + 4 +  )  = "},
        {"12+-3=", "9.", "12 - 3 = "},
        // Keys that record nothing of their own where they change the calculation.
        {"5%3=", "3.", "5 % 3 = "},       // "%" refused, but pending and the 5 pushed
        {"5<x-y>3=", "5.", "5<x-y>3 = "}, // no exchange, but the 5 finished
        {".5+1=", "1.5", ".5 + 1 = "},    // the point begins the number itself
        {"2+3{CE}4=", "6.", "2 + 4 = "},  // clear entry takes the 3 back
        // A pasted number is pushed as the paste pushed it.
        {"{CLIP 42}{PASTE}5=", "42.", "42<x-y><x-y>5 = "},
        {"2+{CLIP 42}{PASTE}=", "44.", "2 + 42 = "},
        {"2+{CLIP 42}{PASTE}<M1R>=", "44.", "2 + 42<x-y><x-y><M1R> = "},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Outcome live = RunKeys(std::string("{REC 1}") + c.keys + "{END}", "");
        EXPECT_EQ(live.program, c.program);
        std::string shown = live.tape[0].substr(live.tape[0].find_first_not_of(' '));
        EXPECT_EQ(shown, c.shown);
        Outcome replayed = RunKeys("<Fn1>", live.program.c_str());
        EXPECT_EQ(replayed.tape, live.tape);
        EXPECT_EQ(replayed.memory1, live.memory1);
        EXPECT_EQ(replayed.memory2, live.memory2);
    }
}

} // namespace
} // namespace programs
