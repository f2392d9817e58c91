// The button class: push buttons, the default push button and the owner-drawn button.
// The caption's "&" is drawn underlined and never becomes a Qt shortcut.
#include "platform/base/key_input.h"
#include "platform/controls/window_accessible.h"
#include "platform/draw/draw_qt.h"
#include "platform/window/control_classes.h"
#include "platform/window/control_colour.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/text_transfer.h"

#include <QPainter>
#include <QPushButton>

namespace platform {
namespace {

// Shows a button window as a Qt button, answers its messages and describes it to a screen reader.
// MakeButton builds the widget and ties its clicked signal to a BN_CLICKED notification, so a
// mouse click, BM_CLICK and a reader's press reach the parent by the same path. Caption and pushed
// look live in the widget, where ButtonProc and ButtonAccessible both read them. The record at the
// end hands these functions to the platform.
class ButtonWidget : public QPushButton {
  public:
    ButtonWidget(QWidget* parent, ControlKind kind);
    void SetCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlKind kind_;
};

ButtonWidget::ButtonWidget(QWidget* parent, ControlKind kind) : QPushButton(parent), kind_(kind) {
    // Qt would otherwise let a button in a dialog become the default when it gains the focus; here
    // only the kind decides.
    setAutoDefault(false);
    setDefault(kind == ControlKind::DefPushButton);
    setFocusPolicy(kind == ControlKind::OwnerDrawButton ? Qt::NoFocus : Qt::StrongFocus);
}

void ButtonWidget::SetCaption(const QString& caption) {
    setText(caption);
    // Must follow setText, which makes a shortcut from the letter after "&": with "&Open", Alt+O
    // would press the button directly through Qt.
    setShortcut(QKeySequence()); // the mnemonic is drawn, never bound
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
    Window* window = WindowOf(this);
    if (!window) {
        QPushButton::paintEvent(event);
        return;
    }
    if (kind_ == ControlKind::OwnerDrawButton) {
        QPainter painter(this);
        DrawItem item;
        item.control_id = window->id;
        // The flags combine: a pressed, enabled button without the focus gives ODS_SELECTED alone,
        // and a disabled one at rest ODS_DISABLED alone.
        item.state = (isDown() ? ODS_SELECTED : 0u) | (hasFocus() ? ODS_FOCUS : 0u) |
                     (isEnabled() ? 0u : ODS_DISABLED);
        item.item = window;
        item.dc = BeginPaintDC(&painter);
        item.item_rect =
            Rect{0, 0, static_cast<std::int16_t>(width()), static_cast<std::int16_t>(height())};
        // The parent draws during this call. The item and its context live on this stack frame, so
        // the parent must not keep either, and the context is ended while the painter still
        // exists.
        SendMessage(window->parent, WM_DRAWITEM, window->id, reinterpret_cast<LParam>(&item));
        EndPaintDC(item.dc);
        return;
    }
    {
        // The inner block ends this painter before the base class opens its own, since Qt allows
        // one active painter on a widget at a time. The background goes first so that the button
        // is drawn over it.
        QPainter painter(this);
        PaintControlColour(painter, this, window, window->parent, CTLCOLOR_BTN);
    }
    QPushButton::paintEvent(event);
}

LResult ButtonProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    // Also null once the widget is gone, as the cast of a null pointer gives null; the message
    // then gets the default handling.
    auto* button = dynamic_cast<ButtonWidget*>(window->widget.data());
    if (!button)
        return DefWindowProc(window, message, wparam, lparam);
    switch (message) {
    case WM_SETTEXT:
        button->SetCaption(TextOf(lparam));
        return 1;
    case WM_GETTEXT:
        return static_cast<LResult>(
            CopyText(button->text(), reinterpret_cast<char*>(lparam), wparam));
    case WM_GETTEXTLENGTH:
        return TextLength(button->text());
    case BM_SETSTATE:
        // Changes the look only: setDown emits no clicked signal, so the parent hears nothing,
        // unlike with BM_CLICK.
        button->setDown(wparam != 0);
        return 0;
    case BM_GETSTATE:
        return button->isDown() ? 1 : 0;
    case BM_CLICK:
        // Qt ignores this on a disabled button, so no BN_CLICKED follows then.
        button->click();
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // A push button answers the space bar only; Enter is the dialog step's.
        if (wparam != VK_SPACE)
            return 0;
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// Push buttons: named in plain words, with the key that presses them.
class ButtonAccessible : public WindowAccessible {
  public:
    explicit ButtonAccessible(QWidget* widget)
        : WindowAccessible(widget, QAccessible::PushButton) {}
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;
};

// A control without an access record is a push button. The answer also decides whether a press is
// offered and carried out, in actionNames and doAction.
QAccessible::Role ButtonAccessible::role() const {
    const ControlAccess* access = Access();
    return access && access->picture ? QAccessible::Graphic : QAccessible::PushButton;
}

QString ButtonAccessible::text(QAccessible::Text t) const {
    // The cast relies on ButtonAccessibleFor, which makes this interface for a ButtonWidget only.
    auto* button = static_cast<ButtonWidget*>(widget());
    switch (t) {
    case QAccessible::Name:
        return NameFor(button->text());
    case QAccessible::Accelerator:
        return Key();
    default:
        return WindowAccessible::text(t);
    }
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = WindowAccessible::state();
    auto* button = static_cast<ButtonWidget*>(widget());
    state.pressed = button->isDown();
    state.defaultButton = button->isDefault();
    return state;
}

QStringList ButtonAccessible::actionNames() const {
    if (role() == QAccessible::Graphic)
        return {};
    return QStringList{pressAction()} + WindowAccessible::actionNames();
}

void ButtonAccessible::doAction(const QString& action) {
    auto* button = static_cast<ButtonWidget*>(widget());
    // A press of a disabled button or of a picture goes to the base class instead of clicking,
    // even if the reader asks for it by name.
    if (action == pressAction() && button->isEnabled() && role() != QAccessible::Graphic)
        button->click();
    else
        WindowAccessible::doAction(action);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& action) const {
    if (action != pressAction())
        return {};
    QString key = Key();
    // Without a key the list is empty, rather than holding one empty string that would count as a
    // binding.
    return key.isEmpty() ? QStringList() : QStringList{key};
}

QWidget* MakeButton(Window* window, QWidget* parent, const ControlRequest& request) {
    auto* button = new ButtonWidget(parent, request.kind);
    button->SetCaption(request.text);
    // The link is the connection's context object: Qt drops the connection when the link is
    // destroyed, so the captured window pointer is not used through it afterwards.
    QObject::connect(button, &QAbstractButton::clicked, window->link,
                     [window] { NotifyParent(window, BN_CLICKED); });
    return button;
}

// Null for an object that is not one of these buttons.
QAccessibleInterface* ButtonAccessibleFor(QObject* object) {
    auto* button = dynamic_cast<ButtonWidget*>(object);
    return button ? new ButtonAccessible(button) : nullptr;
}

constexpr ControlKind kKinds[] = {ControlKind::PushButton, ControlKind::DefPushButton,
                                  ControlKind::OwnerDrawButton};

} // namespace

// A const at namespace scope is local to its source file by default; extern lets other files link
// to it. The record also holds its own address, which leads from the window class back to the
// whole control class.
extern const ControlClass kButtonClass = {
    {WindowClass{0, ButtonProc, 0, 0, nullptr, nullptr, 0, 0, "Button"}, ClassKind::Button,
     &kButtonClass},
    kKinds,
    MakeButton,
    nullptr,
    ButtonAccessibleFor,
};

} // namespace platform
