// Machine facts: the readers over the kernel's reports, and the real figures.
#include "platform/system/sysinfo.h"

#include "tests/platform/drive_map_scope.h"
#include "tests/platform/scratch_folder.h"
#include "tests/platform/small_volume.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Only the MemAvailable line counts, and its kB figure is multiplied by 1024: 8000000 kB gives
// 8192000000 bytes. A last line without a newline is still read, and a reported 0 is a valid
// answer, distinct from a missing or empty figure.
TEST(SystemInfo, MemAvailableInBytes) {
    struct Case {
        const char* text;
        bool accepted;
        std::uint64_t bytes;
    } cases[] = {{"MemTotal:       16000000 kB\nMemFree:  100 kB\nMemAvailable:    8000000 kB\n",
                  true, 8192000000ull},
                 {"MemAvailable: 0 kB\n", true, 0},
                 {"MemAvailable:   99999999999 kB", true, 99999999999ull * 1024},
                 {"MemTotal: 1 kB\nMemFree: 2 kB\n", false, 7},
                 {"MemAvailable:\n", false, 7},
                 {"", false, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The 7 is a marker: rejected text must leave the caller's value as it was, so the failing
        // cases expect 7 back.
        std::uint64_t bytes = 7;
        EXPECT_EQ(platform::ReadMemAvailable(c.text, bytes), c.accepted);
        EXPECT_EQ(bytes, c.bytes);
    }
}

// The flag must stand as a whole word in the flags or Features line: fpu_exception and vfp do not
// count, nor does a separate line named fpu.
TEST(SystemInfo, FloatingPointFlag) {
    struct Case {
        const char* text;
        bool present;
    } cases[] = {{"processor\t: 0\nflags\t\t: fpu vme de pse\n", true},
                 {"flags\t\t: vme de fpu\nbugs: none\n", true},
                 {"flags\t\t: vme fpu_exception de\n", false},
                 {"fpu\t\t: yes\nflags\t\t: vme de\n", false},
                 {"Features\t: half thumb fastmult vfp\n", false},
                 {"Features\t: fp asimd evtstrm\n", true},
                 {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::CpuInfoHasFloatingPoint(c.text), c.present);
    }
}

// The figures vary by machine, so only their bounds are checked: some free memory, and no flag bit
// other than the coprocessor's.
TEST(SystemInfo, ThisMachine) {
    EXPECT_GT(platform::GetFreeSpace(), 0u);
    std::uint32_t flags = platform::GetWinFlags();
    EXPECT_EQ(flags & ~platform::kWinFlagCoprocessor, 0u);
}

// A 256 KiB volume as drive D:, the current directory elsewhere: its size is known, and
// what is written to it comes off its free space.
TEST(SystemInfo, DiskSpaceOfTheDrivesVolume) {
    // The folder is declared before the volume so that destruction, in reverse order, detaches the
    // mount before the folder is removed.
    platform_test::ScratchFolder folder;
    platform_test::SmallVolume volume(folder.Root(), "256k");
    if (!volume.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs volume is not permitted here";
    }
    platform_test::DriveMapScope drives("C=/;D=" + folder.Root());
    platform::DiskFreeSpace empty;
    EXPECT_EQ(platform::GetDiskFreeSpace(3, empty), 1);
    folder.Write("half", platform_test::PatternBytes(128 * 1024));
    platform::DiskFreeSpace half;
    EXPECT_EQ(platform::GetDiskFreeSpace(3, half), 1);
    platform::DiskFreeSpace none;
    // Drives count from 1 for A:, so 3 is D: and 4 is E:.
    EXPECT_EQ(platform::GetDiskFreeSpace(4, none), 0); // E: is not in use
    EXPECT_EQ(none.total_blocks, 0u);
    EXPECT_EQ(platform::GetDiskFreeSpace(-1, none), 0);
    EXPECT_EQ(platform::GetDiskFreeSpace(26, none), 0);

    // With 4096-byte blocks, for example, the volume has 64 blocks and the half file takes 32 of
    // them.
    EXPECT_EQ(empty.block_size * empty.total_blocks, 256u * 1024);
    EXPECT_EQ(empty.available_blocks, empty.total_blocks);
    EXPECT_EQ(half.total_blocks, empty.total_blocks);
    EXPECT_EQ((empty.available_blocks - half.available_blocks) * half.block_size, 128u * 1024);
}

} // namespace
