// The drive list from drive maps of mixed types, with gaps, up to past the limit.
#include "install/drive_list.h"

#include "tests/platform/drive_map_scope.h"
#include "tests/platform/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

// The drives of every map share one scratch folder, because only letter, type and order decide the
// list. Fixed and network drives are taken in letter order and removable ones are passed over.
TEST(DriveList, FixedAndNetworkInDriveOrderAtMostTen) {
    platform_test::ScratchFolder folder;
    const std::string& dir = folder.Root();
    struct Case {
        std::string map;
        std::string letters;
        // 1 only when an eleventh drive qualifies. The third map has exactly ten (C to G, I, J, K,
        // M, N) and gives 0; in the fourth, C to L fill the list and Z is the eleventh, so it is
        // left out and the flag is 1.
        int limit_exceeded;
    } cases[] = {
        {"A=" + dir + ",removable;B=" + dir + ",removable", "", 0},
        {"C=" + dir + ";E=" + dir + ",network;F=" + dir + ",removable;H=" + dir, "CEH", 0},
        {"A=" + dir + ",removable;C=" + dir + ";D=" + dir + ",network;E=" + dir + ";F=" + dir +
             ",network;G=" + dir + ";I=" + dir + ";J=" + dir + ",network;K=" + dir + ";L=" + dir +
             ",removable;M=" + dir + ";N=" + dir,
         "CDEFGIJKMN", 0},
        {"C=" + dir + ";D=" + dir + ",network;E=" + dir + ";F=" + dir + ";G=" + dir +
             ",network;H=" + dir + ";I=" + dir + ";J=" + dir + ";K=" + dir + ",network;L=" + dir +
             ";M=" + dir + ",removable;Z=" + dir + ",network",
         "CDEFGHIJKL", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        platform_test::DriveMapScope scope(c.map);
        install::DriveList list;
        install::BuildDriveList(list);
        // The letters are taken by count, so the comparison does not rely on a terminating zero.
        EXPECT_EQ(std::string(list.letters, static_cast<std::size_t>(list.count)), c.letters);
        EXPECT_EQ(list.limit_exceeded, c.limit_exceeded);
    }
}

} // namespace
