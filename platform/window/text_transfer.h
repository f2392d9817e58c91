// Inside platform/ only: texts between widgets (QString) and messages (UTF-8 buffers).
#pragma once

#include "platform/base/window_types.h"

#include <QString>

#include <cstddef>

namespace platform {

inline QString TextOf(LParam lparam) {
    return QString::fromUtf8(lparam ? reinterpret_cast<const char*>(lparam) : "");
}

// Copies at most size - 1 bytes of the text (never half a character) and a terminator;
// answers the bytes copied.
std::size_t CopyText(const QString& text, char* buffer, std::size_t size);
inline LResult TextLength(const QString& text) {
    return text.toUtf8().size();
}

} // namespace platform
