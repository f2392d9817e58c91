// Machine facts from the kernel's own reports.
#include "platform/system/sysinfo.h"

#include "platform/system/drives.h"

#include <fstream>
#include <iterator>
#include <string>
#include <sys/statvfs.h>

namespace platform {

namespace {

// Kernel reports are read whole as text and then searched by line and by word, so the parsing
// functions work on any text given to them. A report that cannot be opened reads as empty, which
// ends as 0 free bytes or no coprocessor flag. Disk space takes another path, through the drive
// table and statvfs.
std::string ReadWholeFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The line that starts with key, up to its end; empty when there is none.
std::string_view LineStarting(std::string_view text, std::string_view key) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (line.substr(0, key.size()) == key) {
            return line;
        }
        start = end + 1;
    }
    return {};
}

// Whole words are compared, so "fphp" does not count as "fp". Two blanks in a row give an empty
// word, which matches neither name sought.
bool HasWord(std::string_view text, std::string_view word) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (text.substr(start, end - start) == word) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

// "MemAvailable: 2048 kB" gives 2048 * 1024 = 2097152. When the line or its number is missing,
// bytes is left as it was.
bool ReadMemAvailable(std::string_view meminfo, std::uint64_t& bytes) {
    std::string_view line = LineStarting(meminfo, "MemAvailable:");
    std::size_t i = line.find_first_of("0123456789");
    if (i == std::string_view::npos) {
        return false;
    }
    std::uint64_t kilobytes = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        kilobytes = kilobytes * 10 + static_cast<std::uint64_t>(line[i] - '0');
    }
    bytes = kilobytes * 1024;
    return true;
}

// x86 lists "fpu" among its flags; ARM lists "fp" among its features.
bool CpuInfoHasFloatingPoint(std::string_view cpuinfo) {
    std::string_view flags = LineStarting(cpuinfo, "flags");
    std::string_view features = LineStarting(cpuinfo, "Features");
    // Without a colon, find gives npos, and npos + 1 wraps to 0, so a missing line is searched as
    // empty text and substr does not throw.
    return HasWord(flags.substr(flags.find(':') + 1), "fpu") ||
           HasWord(features.substr(features.find(':') + 1), "fp");
}

std::uint64_t GetFreeSpace() {
    std::uint64_t bytes = 0;
    return ReadMemAvailable(ReadWholeFile("/proc/meminfo"), bytes) ? bytes : 0;
}

std::uint32_t GetWinFlags() {
    return CpuInfoHasFloatingPoint(ReadWholeFile("/proc/cpuinfo")) ? kWinFlagCoprocessor : 0;
}

int GetDiskFreeSpace(int drive, DiskFreeSpace& space) {
    // Cleared first, so that a caller never sees old figures after a failure.
    space = DiskFreeSpace{};
    // The range is tested before drive is used as an index.
    if (drive < 0 || drive >= kDriveLetters || Drives().drives[drive].type == kDriveNoRoot) {
        return 0;
    }
    struct statvfs info {};
    if (statvfs(Drives().drives[drive].directory.c_str(), &info) != 0) {
        return 0;
    }
    // statvfs counts its blocks in units of f_frsize; f_bsize stands in when that is zero. Free
    // bytes are block_size * available_blocks: 4096 * 1000 is 4096000.
    space.block_size = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    space.total_blocks = info.f_blocks;
    // f_bavail leaves out the blocks reserved for privileged users.
    space.available_blocks = info.f_bavail;
    return 1;
}

} // namespace platform
