// Between the global blocks and the clipboard: a block handed to the clipboard is freed
// only by the clipboard.
#pragma once

#include "platform/desktop/detail/clipboard_block.h"

namespace platform {

void GiveBlockToClipboard(GlobalHandle block);
void FreeClipboardBlock(GlobalHandle block);

} // namespace platform
