// Whether a key is being programmed, which one, and where the next append writes.
#pragma once

#include <cstddef>

namespace programs {

struct RecordingState {
    int recording = 0;                // off at start-up and while any key's program runs
    int key = 0;                      // the WorkingKeys entry that receives appends, 0..10
    std::size_t committed_length = 0; // 0..128; text after it is provisional
};

} // namespace programs
