// Movable global blocks: the memory in which clipboard data is handed over. A block is
// locked around each use; SetClipboardData hands it to the clipboard, which owns it
// from then on.
#pragma once

#include <cstddef>

namespace platform {

struct GlobalBlock;
using GlobalHandle = GlobalBlock*; // null: no block

// The old platform's numbers.
enum : unsigned {
    GMEM_FIXED = 0x0000,
    GMEM_MOVEABLE = 0x0002,
    GMEM_ZEROINIT = 0x0040,
};

// A block of the given size (zero-filled with GMEM_ZEROINIT); null when the size is 0
// or the memory cannot be had.
GlobalHandle GlobalAlloc(unsigned flags, std::size_t bytes);
// The block's bytes while it is locked; null for no block.
char* GlobalLock(GlobalHandle block);
// 1 while the block stays locked by an earlier lock, 0 when this unlock was the last.
int GlobalUnlock(GlobalHandle block);
std::size_t GlobalSize(GlobalHandle block);
// Null on success; the block itself when it is owned by the clipboard and so not freed.
GlobalHandle GlobalFree(GlobalHandle block);

} // namespace platform
