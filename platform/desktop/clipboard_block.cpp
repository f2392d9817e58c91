/*
 * Keeps each global block as a heap record of its bytes, size, lock count and an ownership mark.
 * The handle is the record's address and the bytes stay where they were allocated, so locking only
 * counts. Once the clipboard has a block, GlobalFree hands it back undeleted, and
 * FreeClipboardBlock is what ends it.
 */
#include "platform/desktop/detail/clipboard_block.h"

#include "platform/desktop/detail/clipboard_block_owner.h"

#include <cstring>
#include <memory>
#include <new>

namespace platform {

struct GlobalBlock {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    int locks = 0;
    int owned_by_clipboard = 0;
};

GlobalHandle GlobalAlloc(unsigned flags, std::size_t bytes) {
    if (bytes == 0)
        return nullptr;
    auto* block = new (std::nothrow) GlobalBlock;
    if (!block)
        return nullptr;
    block->bytes.reset(new (std::nothrow) char[bytes]);
    if (!block->bytes) {
        delete block;
        return nullptr;
    }
    block->size = bytes;
    if (flags & GMEM_ZEROINIT)
        std::memset(block->bytes.get(), 0, bytes);
    return block;
}

char* GlobalLock(GlobalHandle block) {
    if (!block)
        return nullptr;
    ++block->locks;
    return block->bytes.get();
}

int GlobalUnlock(GlobalHandle block) {
    if (!block || block->locks == 0)
        return 0;
    --block->locks;
    // After two locks the first unlock answers 1 and the second 0; a further one finds the count
    // at 0 and leaves it there.
    return block->locks > 0 ? 1 : 0;
}

std::size_t GlobalSize(GlobalHandle block) {
    return block ? block->size : 0;
}

GlobalHandle GlobalFree(GlobalHandle block) {
    if (block && block->owned_by_clipboard)
        return block;
    delete block;
    return nullptr;
}

void GiveBlockToClipboard(GlobalHandle block) {
    block->owned_by_clipboard = 1;
}

void FreeClipboardBlock(GlobalHandle block) {
    delete block;
}

} // namespace platform
