// Group boxes: a frame with a caption, of the button class but painted and answered as a
// static text is.
#include "platform/controls/detail/text_widget.h"
#include "platform/window/control_classes.h"
#include "platform/window/messages.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace platform {
namespace {

class GroupBoxWidget : public TextWidget {
  public:
    explicit GroupBoxWidget(QWidget* parent) : TextWidget(parent) {
        // Seen through: clicks reach the controls it frames, whatever the order they were
        // made in.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintColour(painter, CTLCOLOR_BTN);
        QStyleOptionGroupBox option;
        option.initFrom(this);
        option.text = Text();
        option.textAlignment = Qt::AlignLeft;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    }
};

QWidget* MakeGroupBox(Window*, QWidget* parent, const ControlRequest& request) {
    auto* box = new GroupBoxWidget(parent);
    box->SetText(request.text);
    return box;
}

QAccessibleInterface* GroupBoxAccessibleFor(QObject* object) {
    auto* box = dynamic_cast<GroupBoxWidget*>(object);
    return box ? new StaticAccessible(box, QAccessible::StaticText) : nullptr;
}

constexpr ControlKind kKinds[] = {ControlKind::GroupBox};

} // namespace

extern const ControlClass kGroupBoxClass = {
    {WindowClass{0, TextProc, 0, 0, nullptr, nullptr, 0, 0, "Button"}, ClassKind::Button,
     &kGroupBoxClass},
    kKinds,
    MakeGroupBox,
    nullptr,
    GroupBoxAccessibleFor,
};

} // namespace platform
