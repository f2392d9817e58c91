// Inside platform/ only: the record behind an IconHandle.
#pragma once

#include <QPixmap>

namespace platform {

// A loaded icon: its picture at its natural size (32 x 32).
struct Icon {
    QPixmap pixmap;
};

} // namespace platform
