// A calculator as start-up leaves it, on a stack of its own, with an in-memory host and a
// recorder, and a small key language for the tables: words separated by blanks, each a
// named command (C CE OFF 1/x x-y +/- M1C M1+ M1R M2C M2+ M2R COPY PASTE) or a run of
// command characters (digits . + - * / % ( ) =).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/eval_stack.h"
#include "core/keypad.h"
#include "tests/core/test_recorder.h"
#include "tools/memory_host.h"

namespace core_test {

class CalculatorFixture : public ::testing::Test {
  protected:
    void SetUp() override { Start(8); }
    void TearDown() override { core::ReleaseEvalStack(stack); }

    void Start(int precision);
    void Keys(std::string_view script);
    void Pick(int index); // the user picks tape item index
    // The tape's texts without their leading blanks, item 0 first.
    std::vector<std::string> Shown() const;
    std::vector<double> StackOperands(); // bottom first; leaves the stack as it was

    tools::MemoryHost host;
    core::EvalStack stack;
    core::Calculator calc;
    TestRecorder recorder;
};

} // namespace core_test
