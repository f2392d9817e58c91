// A style's standard icon made only when it is first drawn or measured.
#pragma once

#include <QIcon>
#include <QStyle>

namespace platform {

// Holds back style->standardIcon(which) until the icon is drawn, measured or asked for its
// sizes. A widget that is given an icon it seldom shows (the menu bar's extension button)
// then costs no image reading at start-up: reading one makes Qt try every image plugin.
QIcon DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which,
                           Qt::LayoutDirection direction);

} // namespace platform
