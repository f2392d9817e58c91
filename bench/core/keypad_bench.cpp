// Commands per second through ExecuteKeypadCommand with the in-memory host, on a long
// stream of realistic keys without the paper strip and with it watching (/0, /1), and the
// cost per command with 1,000 and 1,000,000 tape items.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/commands.h"
#include "core/eval_stack.h"
#include "core/keypad.h"
#include "tools/memory_host.h"

namespace {

// Expressions of two to five numbers (one to seven digits, some with decimals), each
// ended by "="; now and then a memory addition, a recall as an operand, a clear.
std::vector<core::CalcCommand> RealisticStream(std::size_t length) {
    std::uint32_t seed = 12345;
    auto next = [&](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    const core::CalcCommand operators[] = {core::kCmdAdd, core::kCmdSubtract, core::kCmdMultiply,
                                           core::kCmdDivide};
    std::vector<core::CalcCommand> stream;
    while (stream.size() < length) {
        std::uint32_t terms = 2 + next(4);
        for (std::uint32_t term = 0; term < terms; ++term) {
            if (term > 0) {
                stream.push_back(operators[next(4)]);
            }
            if (term == 0 && next(8) == 0) {
                stream.push_back(core::kCmdMemory1Recall);
                continue;
            }
            stream.push_back(static_cast<core::CalcCommand>('1' + next(9)));
            for (std::uint32_t digits = next(7); digits > 0; --digits) {
                stream.push_back(static_cast<core::CalcCommand>('0' + next(10)));
            }
            if (next(5) == 0) {
                stream.push_back(core::kCmdPoint);
                for (std::uint32_t decimals = 1 + next(2); decimals > 0; --decimals) {
                    stream.push_back(static_cast<core::CalcCommand>('0' + next(10)));
                }
            }
        }
        stream.push_back(core::kCmdEquals);
        if (next(4) == 0) {
            stream.push_back(core::kCmdMemory1Add);
        }
        if (next(16) == 0) {
            stream.push_back(core::kCmdClear);
        }
    }
    return stream;
}

constexpr std::size_t kTapeRunCommands = 100'000;

struct Bench {
    tools::MemoryHost host;
    core::Calculator calc;
    core::PaperStrip strip;
};

// A calculator as start-up leaves it, its tape already holding `items` items.
std::unique_ptr<Bench> StartBench(int items) {
    auto bench = std::make_unique<Bench>();
    core::EvalStack& stack = core::TheEvalStack();
    core::Clear(stack);
    core::StartCalculator(bench->calc, bench->host, nullptr, stack, 8);
    for (int i = 1; i < items; ++i) {
        bench->host.TapeInsert(0, "          20.");
    }
    core::ApplyCoreConfiguration(bench->calc, 8);
    return bench;
}

void BM_RealisticKeyStream(benchmark::State& state) {
    const std::vector<core::CalcCommand> stream = RealisticStream(1'000'000);
    std::unique_ptr<Bench> bench = StartBench(1);
    if (state.range(0) == 1) {
        bench->calc.strip = &bench->strip;
    }
    std::size_t at = 0;
    for (auto _ : state) {
        core::ExecuteKeypadCommand(bench->calc, stream[at], 0);
        if (++at == stream.size()) {
            at = 0;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["tape_items"] = bench->host.TapeSize();
    state.counters["strip_lines"] = static_cast<double>(core::StripSize(bench->strip));
}
BENCHMARK(BM_RealisticKeyStream)->Arg(0)->Arg(1);

// 100,000 commands on a tape that starts with the given number of items; they add about
// 10,000 more. The tape is built before the timing starts.
void BM_CommandCostByTapeSize(benchmark::State& state) {
    const std::vector<core::CalcCommand> stream = RealisticStream(kTapeRunCommands);
    std::unique_ptr<Bench> bench = StartBench(static_cast<int>(state.range(0)));
    std::size_t at = 0;
    for (auto _ : state) {
        core::ExecuteKeypadCommand(bench->calc, stream[at++ % stream.size()], 0);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["tape_items_at_end"] = bench->host.TapeSize();
}
BENCHMARK(BM_CommandCostByTapeSize)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Iterations(kTapeRunCommands)
    ->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
