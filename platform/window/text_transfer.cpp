/*
 * Encodes a text as UTF-8 into a caller's fixed buffer, shortening it to whole characters and
 * always ending it with a zero byte.
 */
#include "platform/window/text_transfer.h"

#include <cstring>

namespace platform {

std::size_t CopyText(const QString& text, char* buffer, std::size_t size) {
    if (!buffer || size == 0)
        return 0;
    QByteArray bytes = text.toUtf8();
    std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), size - 1);
    // "aé" is 3 bytes; with size 3, length starts at 2, byte 2 continues the é, so length drops to
    // 1.
    while (length > 0 && length < static_cast<std::size_t>(bytes.size()) &&
           (static_cast<unsigned char>(bytes[static_cast<qsizetype>(length)]) & 0xC0) == 0x80)
        --length; // do not cut a character in two
    std::memcpy(buffer, bytes.constData(), length);
    buffer[length] = '\0';
    return length;
}

} // namespace platform
