// The About box's lines of machine facts: memory, coprocessor and disk, from the numbers
// the platform reports.
#include "info/about_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::DiskFreeSpace;

TEST(AboutLinesTest, MemoryInWholeKilobytes) {
    struct Case {
        std::uint64_t bytes;
        const char* line;
    } cases[] = {
        {0, "0 k free"},
        {1023, "0 k free"},
        {1024, "1 k free"},
        {2047, "1 k free"},
        {16ull << 30, "16777216 k free"}, // 16 GiB: past every 32-bit kilobyte count of old
    };
    for (const Case& c : cases) {
        char line[info::kAboutLineSize];
        info::FormatMemoryLine(c.bytes, line);
        EXPECT_STREQ(line, c.line) << c.bytes;
    }
}

TEST(AboutLinesTest, CoprocessorByItsFlag) {
    EXPECT_STREQ(info::CoprocessorLine(platform::kWinFlagCoprocessor), "Present");
    EXPECT_STREQ(info::CoprocessorLine(0x0400 | 0x0010), "Present");
    EXPECT_STREQ(info::CoprocessorLine(0x0010), "Not present");
}

TEST(AboutLinesTest, DiskSpaceOfTodaysVolumes) {
    struct Case {
        const char* name;
        int queried;
        DiskFreeSpace space; // block size, total blocks, available blocks
        const char* line;
    } cases[] = {
        {"nothing free", 1, {4096, 1000, 0}, "C: 0 k free, 0% free"},
        {"entirely free", 1, {4096, 1000, 1000}, "C: 4000 k free, 100% free"},
        {"percent truncated", 1, {512, 3, 2}, "C: 1 k free, 66% free"},
        {"kilobytes truncated", 1, {512, 10, 3}, "C: 1 k free, 30% free"},
        // 2 TiB free of 4 TiB: the old 16-bit counts could not say this.
        {"large volume", 1, {4096, 1ull << 30, 1ull << 29}, "C: 2147483648 k free, 50% free"},
        // A block count whose product with the block size passes 64 bits.
        {"product past 64 bits",
         1,
         {1ull << 20, 1ull << 45, 1ull << 44},
         "C: 18014398509481984 k free, 50% free"},
        {"query failed", 0, {}, "C: free space not known"},
        {"no blocks at all", 1, {4096, 0, 0}, "C: free space not known"},
    };
    for (const Case& c : cases) {
        char line[info::kAboutLineSize];
        info::FormatDiskLine('C', c.queried, c.space, line);
        EXPECT_STREQ(line, c.line) << c.name;
    }
}

} // namespace
