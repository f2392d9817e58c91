// Icon controls: a static showing an icon of the program's, at the icon's own size.
#include "platform/controls/detail/text_widget.h"
#include "platform/window/control_classes.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window.h"

#include <QPainter>

namespace platform {
namespace {

class IconWidget : public TextWidget {
  public:
    IconWidget(QWidget* parent, IconHandle icon) : TextWidget(parent), icon_(icon) {}
    IconHandle Icon() const { return icon_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintColour(painter, CTLCOLOR_STATIC);
        // Without an icon only the background from PaintColour is seen; the pixmap goes over it,
        // so the colour has to come first.
        if (icon_)
            painter.drawPixmap(0, 0, icon_->pixmap);
    }

  private:
    IconHandle icon_;
};

QWidget* MakeIcon(Window*, QWidget* parent, const ControlRequest& request) {
    auto* icon = new IconWidget(parent, LoadIcon(request.icon));
    // The text is never painted here, but TextProc still answers WM_GETTEXT and WM_GETTEXTLENGTH
    // from it.
    icon->SetText(request.text);
    return icon;
}

// Changes only the size of the place, never its corner, and leaves both alone when there is no
// icon. The size is in device-independent units: a pixmap of 64 by 64 pixels with a ratio of 2
// takes 32 by 32. The cast is unchecked, so the window's widget must be one that MakeIcon made.
void FitIcon(Window* window, QRect& place) {
    if (IconHandle shown = static_cast<IconWidget*>(window->widget.data())->Icon())
        place.setSize(shown->pixmap.deviceIndependentSize().toSize());
}

QAccessibleInterface* IconAccessibleFor(QObject* object) {
    auto* icon = dynamic_cast<IconWidget*>(object);
    // The Graphic role makes StaticAccessible take the name from the control's access words alone,
    // not from its text.
    return icon ? new StaticAccessible(icon, QAccessible::Graphic) : nullptr;
}

constexpr ControlKind kKinds[] = {ControlKind::Icon};

} // namespace

extern const ControlClass kIconClass = {
    {WindowClass{0, TextProc, 0, 0, nullptr, nullptr, 0, 0, "Static"}, ClassKind::Static,
     &kIconClass},
    kKinds,
    MakeIcon,
    FitIcon,
    IconAccessibleFor,
};

} // namespace platform
