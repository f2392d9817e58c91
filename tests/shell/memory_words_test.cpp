// What a screen reader is told of a memory after an add or a clear.
#include "shell/memory_announce.h"

#include <gtest/gtest.h>

namespace {

// MemoryWords joins the memory's number and its value as the given format writes it, without
// padding or trailing zeros; large values keep a three-digit exponent.
TEST(MemoryWords, TheMemoryAndItsNumberAsTheReaderSaysIt) {
    core::ValueCaptionFormat eight;
    core::ValueCaptionFormat twelve;
    // The twelve-figure format must be built before the table below refers to it, since the cases
    // hold references, not copies.
    core::BuildValueCaptionFormat(twelve, 12);
    const struct {
        int memory;
        double value;
        const core::ValueCaptionFormat& format;
        const char* words;
    } cases[] = {
        {1, 5.0, eight, "Memory 1, 5"},       {2, 0.0, eight, "Memory 2, 0"},
        {1, 12.5, eight, "Memory 1, 12.5"},   {2, -0.25, eight, "Memory 2, -0.25"},
        {1, 1e20, eight, "Memory 1, 1e+020"}, {1, 2.0 / 3.0, twelve, "Memory 1, 0.666666666667"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(shell::MemoryWords(each.memory, each.value, each.format), each.words)
            << each.value;
}

} // namespace
