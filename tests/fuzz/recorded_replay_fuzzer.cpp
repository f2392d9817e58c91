// Fuzzes recording and replay: the input's bytes choose the precision, the other function
// keys' programs, a start state and a stream of keypad commands recorded into Fn1 (see
// tests/programs/replay_check.h); Fn1 replayed from the start state must agree with the
// live run after every command.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/programs/replay_check.h"

namespace {

constexpr int kMaxSteps = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    replay_check::BytesChooser chooser(std::string_view(reinterpret_cast<const char*>(data), size));
    replay_check::StreamResult result = replay_check::RunStream(chooser, kMaxSteps);
    if (!result.agreed) {
        std::fprintf(stderr, "%s\n", result.report.c_str());
        std::abort();
    }
    return 0;
}
