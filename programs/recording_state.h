// Whether a key is being programmed, which one, and where the next append writes.
#pragma once

#include <cstddef>

namespace programs {

struct RecordingState {
    bool recording = false;           // off at start-up and while any key's program runs
    int key = 0;                      // the WorkingKeys entry that receives appends, 0..10
    std::size_t committed_length = 0; // 0..128; text after it is provisional
    // Grows with each change from outside the core: a key chosen, a function key's token,
    // the dialog's editing (the core's own appends and commits leave it).
    std::size_t outside_changes = 0;
};

} // namespace programs
