#include "info/about_lines.h"

#include <cstdio>

namespace info {

// Free space today passes the old 16-bit counts many times over: "%lu" must be 64 bits.
static_assert(sizeof(unsigned long) >= sizeof(std::uint64_t));

void FormatMemoryLine(std::uint64_t free_bytes, char* line) {
    std::snprintf(line, kAboutLineSize, "%lu k free", static_cast<unsigned long>(free_bytes >> 10));
}

const char* CoprocessorLine(std::uint32_t win_flags) {
    return (win_flags & platform::kWinFlagCoprocessor) ? "Present" : "Not present";
}

std::uint64_t FreeKilobytes(const platform::DiskFreeSpace& space) {
    // available x block size / 1024 without forming the product, which could pass 64 bits.
    std::uint64_t whole = space.available_blocks / 1024;
    std::uint64_t rest = space.available_blocks % 1024;
    return whole * space.block_size + rest * space.block_size / 1024;
}

int FreePercent(const platform::DiskFreeSpace& space) {
    if (space.available_blocks >= space.total_blocks) {
        return 100;
    }
    // Block counts stay far below 2^57, so the product fits in 64 bits.
    return static_cast<int>(space.available_blocks * 100 / space.total_blocks);
}

void FormatDiskLine(char letter, int queried, const platform::DiskFreeSpace& space, char* line) {
    if (!queried || space.total_blocks == 0 || space.block_size == 0) {
        std::snprintf(line, kAboutLineSize, "%c: free space not known", letter);
        return;
    }
    std::snprintf(line, kAboutLineSize, "%c: %lu k free, %d%% free", letter,
                  static_cast<unsigned long>(FreeKilobytes(space)), FreePercent(space));
}

} // namespace info
