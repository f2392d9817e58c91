// The desktop's clipboard as plain text (CF_TEXT), shared with every other program. The
// text travels in global blocks (clipboard_block.h), terminated by a zero byte, one byte a
// character (Latin-1; characters beyond it read as '?').
#pragma once

#include "platform/base/window_types.h"
#include "platform/desktop/detail/clipboard_block.h"

namespace platform {

enum : unsigned { CF_TEXT = 1 };

// Opens the clipboard for a window (null: for the task); 0 while it is already open.
int OpenClipboard(WindowHandle owner);
int CloseClipboard();
// Empties the clipboard and makes the opener its owner; 0 unless it is open.
int EmptyClipboard();
// Hands the block to the clipboard as the text up to its zero byte (or its end); the
// clipboard owns the block from then on. Returns the block, or null (the caller keeps
// it) when the clipboard is not open or the format is not CF_TEXT.
GlobalHandle SetClipboardData(unsigned format, GlobalHandle block);
// The clipboard's text in a block owned by the clipboard, valid until the clipboard is
// next emptied, set or read; null when it is not open or holds no text.
GlobalHandle GetClipboardData(unsigned format);
// 1 when the clipboard holds data of the format (the clipboard need not be open).
int IsClipboardFormatAvailable(unsigned format);

} // namespace platform
