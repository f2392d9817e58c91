// Whether a key is being programmed, which one, and where the next append writes.
#pragma once

#include <cstddef>

namespace programs {

struct RecordingState {
    bool recording = false;           // off at start-up and while any key's program runs
    int key = 0;                      // the WorkingKeys entry that receives appends, 0..10
    std::size_t committed_length = 0; // 0..128; text after it is provisional
    // The end of the function-key token appended last, until anything else is written
    // or committed: the core then knows that a number being typed goes on after it.
    std::size_t key_token_end = static_cast<std::size_t>(-1);
};

} // namespace programs
