// The frame a window manager will put around a top-level window, asked before the window
// is first shown: the frame is part of the window's rectangle, and a window placed by its
// rectangle (centred, say) must know it before it appears, not once it stands there.
#pragma once

#include <QMargins>

#include <cstdint>

namespace platform {

// Asks the window manager for the frame of the X window (made, not yet mapped) with the
// request window managers answer for that (_NET_REQUEST_FRAME_EXTENTS), and waits a
// moment for the answer. False, margins unchanged, when no window manager runs, it does
// not know the request, or its answer does not come in time.
bool AskFrameExtents(std::uint32_t window, QMargins& margins);

} // namespace platform
