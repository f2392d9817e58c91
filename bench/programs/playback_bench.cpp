// Commands per second of function-key playback, through the same command path as a button
// press: the player hands each command to the keypad command processor or, for a
// function-key token, back to itself. Each runs without the paper strip (/0) and with it
// watching (/1). Run: build/bench/programs/programs_playback_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "core/commands.h"
#include "programs/program_key.h"
#include "programs/token_table.h"
#include "tools/keys_session.h"

namespace {

// Digits and operators, no blanks: every character is one command. Left-to-right
// evaluation keeps the stack short and the values finite; it ends with an operator so
// that the next press goes on from there.
std::string DigitsAndOperators(std::size_t length) {
    const std::string pattern = "12+34-56*7/89+";
    std::string text;
    while (text.size() < length) {
        text += pattern;
    }
    text.resize(length);
    text.back() = '+';
    return text;
}

std::uint64_t CommandsOf(const std::string& program) {
    std::uint64_t commands = 0;
    for (std::size_t at = 0; at < program.size(); ++at) {
        if (program[at] == '<') {
            at = program.find('>', at);
            ++commands;
        } else if (programs::CommandOfChar(program[at]) != 0) {
            ++commands;
        }
    }
    return commands;
}

std::unique_ptr<tools::KeysSession> StartSession(const benchmark::State& state) {
    auto session = std::make_unique<tools::KeysSession>();
    tools::StartKeysSession(*session, 8, std::nullopt);
    if (state.range(0) == 0) {
        session->calc.strip = nullptr;
        session->player.strip = nullptr;
    }
    return session;
}

void PressAndCount(benchmark::State& state, tools::KeysSession& session,
                   std::uint64_t commands_per_press) {
    for (auto _ : state) {
        tools::RunCommand(session, core::kCmdFunctionKey1);
    }
    state.counters["commands/s"] = benchmark::Counter(
        static_cast<double>(commands_per_press * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["commands/press"] = static_cast<double>(commands_per_press);
    state.counters["strip_lines"] = static_cast<double>(core::StripSize(session.strip));
}

// One key with a 128-character program of digits and operators.
void BM_Program128(benchmark::State& state) {
    auto session = StartSession(state);
    std::string program = DigitsAndOperators(programs::kProgramLimit);
    programs::SetKeyProgram(session->stored.keys[0], program.c_str());
    PressAndCount(state, *session, CommandsOf(program));
}
BENCHMARK(BM_Program128)->Arg(0)->Arg(1);

// Fn1 runs Fn2 ... runs Fn11, nested eleven deep; each key's program fills its 128
// characters with digits and operators around the next key's token.
void BM_NestedChain(benchmark::State& state) {
    auto session = StartSession(state);
    std::uint64_t commands = 0;
    for (int n = 1; n <= programs::kKeyCount; ++n) {
        std::string program;
        if (n < programs::kKeyCount) {
            program = "<Fn" + std::to_string(n + 1) + ">";
        }
        program += DigitsAndOperators(programs::kProgramLimit - program.size());
        programs::SetKeyProgram(session->stored.keys[n - 1], program.c_str());
        commands += CommandsOf(program);
    }
    PressAndCount(state, *session, commands);
}
BENCHMARK(BM_NestedChain)->Arg(0)->Arg(1);

// The longest a press can make the calculator wait: a key set that would run about 7e13
// commands, cut at the bound of one press.
void BM_BoundedPress(benchmark::State& state) {
    auto session = StartSession(state);
    for (int n = 1; n <= 8; ++n) {
        std::string program;
        for (int i = 0; i < 25; ++i) {
            program += "<Fn" + std::to_string(n + 1) + ">";
        }
        programs::SetKeyProgram(session->stored.keys[n - 1], program.c_str());
    }
    for (int n = 9; n <= 10; ++n) {
        std::string program;
        for (int i = 0; i < 21; ++i) {
            program += "<Fn" + std::to_string(n + 1) + ">";
        }
        programs::SetKeyProgram(session->stored.keys[n - 1], program.c_str());
    }
    programs::SetKeyProgram(session->stored.keys[10], "+");
    PressAndCount(state, *session, session->player.press_command_limit);
}
BENCHMARK(BM_BoundedPress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
