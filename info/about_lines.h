// The three lines of machine facts the About box shows, as plain text.
#pragma once

#include "platform/system/sysinfo.h"

#include <cstddef>
#include <cstdint>

namespace info {

inline constexpr std::size_t kAboutLineSize = 64;

// "%lu k free": whole kilobytes, truncated.
void FormatMemoryLine(std::uint64_t free_bytes, char* line);

// "Present" or "Not present", by the system flags' coprocessor bit.
const char* CoprocessorLine(std::uint32_t win_flags);

// "%c: %lu k free, %d%% free" for the drive letter, in 64-bit arithmetic; a line saying
// the free space is unknown when the query failed (queried 0) or the volume reports no
// blocks at all.
void FormatDiskLine(char letter, int queried, const platform::DiskFreeSpace& space, char* line);

// The free kilobytes and the free percentage (0 to 100) of a volume with blocks.
std::uint64_t FreeKilobytes(const platform::DiskFreeSpace& space);
int FreePercent(const platform::DiskFreeSpace& space);

} // namespace info
