// Runs a piece of drawing on whatever a device context draws on: the painter of the widget
// being painted, or the bitmap of a memory context. 0 when the context cannot draw.
#pragma once

#include "platform/draw/draw_records.h"

#include <QPainter>

namespace platform {

template <typename Drawing> int PaintOn(DCHandle dc, Drawing&& drawing) {
    switch (dc->kind) {
    case DeviceKind::Painting:
        dc->painter->save();
        drawing(*dc->painter);
        dc->painter->restore();
        return 1;
    case DeviceKind::Memory: {
        if (dc->bitmap->stock)
            return 0;
        QPainter painter(&dc->bitmap->image);
        drawing(painter);
        return 1;
    }
    case DeviceKind::Measuring:
        return 0;
    }
    return 0;
}

} // namespace platform
