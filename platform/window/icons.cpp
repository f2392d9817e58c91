// Icons from the pictures the program handed over, loaded once each; the arrow cursor.
#include "platform/window/picture.h"
#include "platform/window/program_resources.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"

#include <map>
#include <memory>

namespace platform {

struct Cursor {
    std::uint16_t id = 0;
};

// The static map owns each icon from its first load on, so later calls with the same id get the
// same pointer and callers must not delete it. A failure is not remembered: an id without a
// picture, or one that gives a null pixmap, is tried again on the next call.
IconHandle LoadIcon(std::uint16_t id) {
    static std::map<std::uint16_t, std::unique_ptr<Icon>> loaded;
    auto found = loaded.find(id);
    if (found != loaded.end())
        return found->second.get();
    const IconImage* image = FindIconImage(id);
    if (!image || !image->xpm)
        return nullptr;
    auto icon = std::make_unique<Icon>();
    icon->pixmap = QPixmap::fromImage(PictureImage(image->xpm));
    if (icon->pixmap.isNull())
        return nullptr;
    return (loaded[id] = std::move(icon)).get();
}

CursorHandle LoadCursor(std::uint16_t id) {
    static const Cursor arrow{IDC_ARROW};
    return id == IDC_ARROW ? &arrow : nullptr;
}

} // namespace platform
