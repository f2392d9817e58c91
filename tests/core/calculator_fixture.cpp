/*
 * Drives a calculator through its command entry point, as key presses would, and reads back what
 * the tape and the stack hold. Keys turns a script into commands, Pick imitates a choice from the
 * tape, and Shown and StackOperands collect the results without changing them. Start has to run
 * first, since it ties the calculator to the host, recorder and stack.
 */
#include "tests/core/calculator_fixture.h"

#include <cstring>

namespace core_test {
namespace {

struct NamedCommand {
    std::string_view name;
    core::CalcCommand command;
};

constexpr NamedCommand kNamed[] = {
    {"C", core::kCmdClear},           {"CE", core::kCmdClearEntry},
    {"OFF", core::kCmdOff},           {"1/x", core::kCmdReciprocal},
    {"x-y", core::kCmdExchange},      {"+/-", core::kCmdChangeSign},
    {"M1C", core::kCmdMemory1Clear},  {"M1+", core::kCmdMemory1Add},
    {"M1R", core::kCmdMemory1Recall}, {"M2C", core::kCmdMemory2Clear},
    {"M2+", core::kCmdMemory2Add},    {"M2R", core::kCmdMemory2Recall},
    {"COPY", core::kCmdCopy},         {"PASTE", core::kCmdPaste},
};

} // namespace

void CalculatorFixture::Start(int precision) {
    // SetUp has already started a calculator when a test calls Start again for another precision,
    // so the old block goes first.
    core::ReleaseEvalStack(stack);
    ASSERT_TRUE(core::CreateEvalStack(stack));
    calc = core::Calculator{};
    core::StartCalculator(calc, host, &recorder, stack, precision);
    core::ApplyCoreConfiguration(calc, precision);
}

void CalculatorFixture::Keys(std::string_view script) {
    while (!script.empty()) {
        std::size_t blank = script.find(' ');
        std::string_view word = script.substr(0, blank);
        script = blank == std::string_view::npos ? std::string_view() : script.substr(blank + 1);
        if (word.empty()) {
            continue;
        }
        bool named = false;
        // Whole words are looked up before single characters, otherwise "+/-" would run as three
        // operators.
        for (const NamedCommand& entry : kNamed) {
            if (entry.name == word) {
                core::ExecuteKeypadCommand(calc, entry.command, 0);
                named = true;
            }
        }
        if (named) {
            continue;
        }
        for (char c : word) {
            ASSERT_TRUE(std::strchr("0123456789.+-*/%()=", c) != nullptr) << word;
            core::ExecuteKeypadCommand(calc, static_cast<core::CalcCommand>(c), 0);
        }
    }
}

void CalculatorFixture::Pick(int index) {
    host.TapeSelect(index);
    core::ExecuteKeypadCommand(calc, core::kCmdDisplayTape, core::kNotifySelectionChange);
}

std::vector<std::string> CalculatorFixture::Shown() const {
    std::vector<std::string> shown;
    for (const std::string& text : host.TapeTexts()) {
        std::size_t first = text.find_first_not_of(' ');
        shown.push_back(first == std::string::npos ? std::string() : text.substr(first));
    }
    return shown;
}

std::vector<double> CalculatorFixture::StackOperands() {
    std::vector<double> operands;
    // An operand takes 8 bytes and the operator after it one, so operands begin at 0, 9, 18 and so
    // on. A Top of 17 yields two; a Top of 9, with a trailing operator, yields one. The copy
    // through memcpy is needed because these offsets are not aligned for a double.
    for (std::uint16_t at = 0; at < stack.Top; at += 9) {
        double value;
        std::memcpy(&value, stack.block + at, sizeof value);
        operands.push_back(value);
    }
    return operands;
}

} // namespace core_test
