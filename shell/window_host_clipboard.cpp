// The host's clipboard: the desktop's, as CF_TEXT in a global block handed over to it.
#include "shell/window_host.h"

#include "platform/desktop/clipboard.h"

#include <cstring>

namespace shell {

using namespace platform;

bool WindowHost::ClipboardHasText() {
    return IsClipboardFormatAvailable(CF_TEXT);
}

// No separate question whether there is text first: with an owner that does not answer,
// each question would take its own quarter of a second.
bool WindowHost::ClipboardGetText(std::size_t max_chars, std::string& text) {
    if (!OpenClipboard(window)) {
        return false;
    }
    bool read = false;
    GlobalHandle block = GetClipboardData(CF_TEXT);
    if (const char* bytes = GlobalLock(block)) {
        std::size_t size = GlobalSize(block);
        std::size_t length = 0;
        while (length < max_chars && length < size && bytes[length] != '\0') {
            ++length;
        }
        text.assign(bytes, length);
        GlobalUnlock(block);
        read = true;
    }
    CloseClipboard();
    return read;
}

bool WindowHost::ClipboardSetText(std::string_view text) {
    GlobalHandle block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1);
    char* bytes = GlobalLock(block);
    if (!bytes) {
        GlobalFree(block);
        return false;
    }
    std::memcpy(bytes, text.data(), text.size());
    GlobalUnlock(block);
    if (!OpenClipboard(window)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    bool handed = SetClipboardData(CF_TEXT, block) != nullptr;
    if (!handed) {
        GlobalFree(block);
    }
    CloseClipboard();
    return handed;
}

} // namespace shell
