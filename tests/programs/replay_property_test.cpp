// A recorded program replays what was keyed: a fixed number of random key streams, each
// recorded into Fn1 from a random start state and replayed from it (see replay_check.h for
// the streams and the known exceptions they leave out).
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/programs/replay_check.h"

namespace {

constexpr int kStreams = 3000;
constexpr int kStepsPerStream = 40;

TEST(RecordedProgramProperty, RandomKeyStreamsReplayAsTheyWereKeyed) {
    int steps = 0;
    int clear_entries = 0;
    int pastes = 0;
    for (int stream = 0; stream < kStreams; ++stream) {
        replay_check::RandomChooser chooser(static_cast<std::uint32_t>(stream));
        replay_check::StreamResult result = replay_check::RunStream(chooser, kStepsPerStream);
        ASSERT_TRUE(result.agreed) << "stream " << stream << ": " << result.report;
        steps += result.steps;
        clear_entries += result.left_out_clear_entry;
        pastes += result.left_out_paste;
    }
    // The exceptions stay exceptions: nearly every command of the streams was compared.
    std::printf("%d commands recorded and replayed; left out: %d CE, %d pastes\n", steps,
                clear_entries, pastes);
    EXPECT_GT(steps, kStreams * 10);
    EXPECT_LT(clear_entries + pastes, steps / 10);
}

} // namespace
