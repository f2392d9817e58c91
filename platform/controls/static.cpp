// The static class: labels and black rectangles, painted here with their text. (Icons
// are statics too: icon.cpp.)
#include "platform/controls/detail/text_widget.h"
#include "platform/window/control_classes.h"
#include "platform/window/messages.h"

#include <QPainter>

namespace platform {
namespace {

// One widget serves both kinds; the kind is fixed when it is made, and it decides what is painted
// and which role a screen reader is given.
class StaticWidget : public TextWidget {
  public:
    StaticWidget(QWidget* parent, ControlKind kind) : TextWidget(parent), kind_(kind) {}
    ControlKind Kind() const { return kind_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintColour(painter, CTLCOLOR_STATIC);
        // The rectangle covers the whole widget and returns before the text is drawn, so a text
        // set on it can be read by message but is never seen.
        if (kind_ == ControlKind::BlackRect) {
            painter.fillRect(rect(), Qt::black);
            return;
        }
        // The pen is chosen by hand from the enabled state, so that a disabled label is drawn in
        // the palette's disabled text colour.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        // Long text wraps at the widget's width, and "&" marks the letter after it: "&Name" is
        // drawn as "Name", without the sign.
        painter.drawText(
            rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, Text());
    }

  private:
    ControlKind kind_;
};

QWidget* MakeStatic(Window*, QWidget* parent, const ControlRequest& request) {
    auto* label = new StaticWidget(parent, request.kind);
    label->SetText(request.text);
    return label;
}

QAccessibleInterface* StaticAccessibleFor(QObject* object) {
    auto* label = dynamic_cast<StaticWidget*>(object);
    if (!label)
        return nullptr;
    // The role also decides the name: as StaticText a label is read by its words, while a
    // Separator has a name only if its access words give one.
    return new StaticAccessible(label, label->Kind() == ControlKind::BlackRect
                                           ? QAccessible::Separator
                                           : QAccessible::StaticText);
}

constexpr ControlKind kKinds[] = {ControlKind::Label, ControlKind::BlackRect};

} // namespace

extern const ControlClass kStaticClass = {
    {WindowClass{0, TextProc, 0, 0, nullptr, nullptr, 0, 0, "Static"}, ClassKind::Static,
     &kStaticClass},
    kKinds,
    MakeStatic,
    nullptr,
    StaticAccessibleFor,
};

} // namespace platform
