// Facts about the machine for the About box: free memory, floating-point hardware and
// the free space of a drive's volume.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// System flag: floating-point hardware is present.
constexpr std::uint32_t kWinFlagCoprocessor = 0x0400;

// Free memory in bytes: the kernel's estimate of memory available to new programs.
// 0 when it cannot be read.
std::uint64_t GetFreeSpace();
// System flags; kWinFlagCoprocessor when the processor has floating-point hardware.
std::uint32_t GetWinFlags();

// The free space of a volume, in blocks of block_size bytes. available_blocks counts
// what an ordinary user may still fill.
struct DiskFreeSpace {
    std::uint64_t block_size = 0;
    std::uint64_t total_blocks = 0;
    std::uint64_t available_blocks = 0;
};

// The volume that holds drive's directory (0 = A, as in drives.h); 1 on success, 0 and
// zeros for a drive not in use or a volume that cannot be read.
int GetDiskFreeSpace(int drive, DiskFreeSpace& space);

// The readers behind them, over the text of /proc/meminfo and /proc/cpuinfo.
bool ReadMemAvailable(std::string_view meminfo, std::uint64_t& bytes);
bool CpuInfoHasFloatingPoint(std::string_view cpuinfo);

} // namespace platform
