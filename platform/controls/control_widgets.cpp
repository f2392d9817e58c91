#include "platform/controls/control_widgets.h"

#include "platform/controls/detail/combo_entries.h"
#include "platform/draw/draw_qt.h"
#include "platform/window/accessibility.h"
#include "platform/window/control_colour.h"
#include "platform/window/icon_state.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/placement_apply.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/window_record.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QStringListModel>
#include <QStyleOptionGroupBox>
#include <QValidator>

#include <algorithm>

namespace platform {

ButtonWidget::ButtonWidget(QWidget* parent, ControlKind kind) : QPushButton(parent), kind_(kind) {
    setAutoDefault(false);
    setDefault(kind == ControlKind::DefPushButton);
    setFocusPolicy(kind == ControlKind::OwnerDrawButton ? Qt::NoFocus : Qt::StrongFocus);
}

void ButtonWidget::SetCaption(const QString& caption) {
    setText(caption);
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
        item.state = (isDown() ? ODS_SELECTED : 0u) | (hasFocus() ? ODS_FOCUS : 0u) |
                     (isEnabled() ? 0u : ODS_DISABLED);
        item.item = window;
        item.dc = BeginPaintDC(&painter);
        item.item_rect =
            Rect{0, 0, static_cast<std::int16_t>(width()), static_cast<std::int16_t>(height())};
        SendMessage(window->parent, WM_DRAWITEM, window->id, reinterpret_cast<LParam>(&item));
        EndPaintDC(item.dc);
        return;
    }
    {
        QPainter painter(this);
        PaintControlColour(painter, this, window, window->parent, CTLCOLOR_BTN);
    }
    QPushButton::paintEvent(event);
}

StaticWidget::StaticWidget(QWidget* parent, ControlKind kind) : QWidget(parent), kind_(kind) {
    setFocusPolicy(Qt::NoFocus);
}

void StaticWidget::SetText(const QString& text) {
    text_ = text;
    update();
    TellNameChanged(this);
}

void StaticWidget::SetIcon(IconHandle icon) {
    icon_ = icon;
    update();
}

void StaticWidget::paintEvent(QPaintEvent*) {
    Window* window = WindowOf(this);
    QPainter painter(this);
    if (window)
        PaintControlColour(painter, this, window, window->parent,
                           kind_ == ControlKind::GroupBox ? CTLCOLOR_BTN : CTLCOLOR_STATIC);
    switch (kind_) {
    case ControlKind::Label:
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(
            rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text_);
        break;
    case ControlKind::GroupBox: {
        QStyleOptionGroupBox option;
        option.initFrom(this);
        option.text = text_;
        option.textAlignment = Qt::AlignLeft;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        break;
    }
    case ControlKind::Icon:
        if (icon_)
            painter.drawPixmap(0, 0, icon_->pixmap);
        break;
    case ControlKind::BlackRect:
        painter.fillRect(rect(), Qt::black);
        break;
    default:
        break;
    }
}

ComboWidget::ComboWidget(QWidget* parent, bool editable) : QComboBox(parent) {
    setModel(new ComboEntries(this));
    // Only the box's height is asked of its size hint: measuring every entry for a width
    // would make each layout of a display tape of many thousand items slow.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setFocusPolicy(Qt::StrongFocus);
    if (editable) {
        setEditable(true);
        // Typing in the edit field, Enter included, never picks or adds a list entry: only
        // picking an entry changes the selection.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        // Qt's combo box would select the entry matching the text when editing finishes.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    }
}

void ComboWidget::Changed() {
    TellValueChanged(this);
}

void ComboWidget::showPopup() {
    Window* box = WindowOf(this);
    if (box)
        NotifyParent(box, CBN_DROPDOWN);
    // The list drops down over the rest of the control's height in its template.
    int row = count() ? view()->sizeHintForRow(0) : fontMetrics().height();
    int dropped_height = box ? box->dropped_height : 0;
    setMaxVisibleItems(std::max(1, (dropped_height - height()) / std::max(1, row)));
    // A window that drops a list as it opens is made active first: while a popup is up,
    // Qt takes no activation, and the window would never be the active one (nor
    // announced so to a screen reader).
    if (QWidget* top = window(); top->isVisible() && !top->isActiveWindow()) {
        top->activateWindow();
        QApplication::setActiveWindow(top);
    }
    QComboBox::showPopup();
    // With no entry selected none is marked either: Down then marks the first entry,
    // Home and End the first and the last.
    if (currentIndex() < 0) {
        view()->selectionModel()->clear();
        view()->setCurrentIndex(QModelIndex());
    }
    view()->installEventFilter(this);
}

bool ComboWidget::eventFilter(QObject* watched, QEvent* event) {
    // The list's view marks the first entry for any key while none is marked: End and
    // Page Down mark the last instead.
    if (watched == view() && event->type() == QEvent::KeyPress &&
        !view()->currentIndex().isValid() && count() > 0) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_End || key == Qt::Key_PageDown) {
            view()->setCurrentIndex(model()->index(count() - 1, modelColumn(), rootModelIndex()));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboWidget::hidePopup() {
    QComboBox::hidePopup();
    if (Window* window = WindowOf(this))
        NotifyParent(window, CBN_CLOSEUP);
}

namespace {

class UpperCaseValidator : public QValidator {
  public:
    explicit UpperCaseValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

EditWidget::EditWidget(QWidget* parent, std::uint32_t style) : QLineEdit(parent) {
    setFrame((style & WS_CAPTION) == WS_BORDER);
    setReadOnly((style & ES_READONLY) != 0);
    if (style & ES_UPPERCASE)
        setValidator(new UpperCaseValidator(this));
}

void NotifyParent(WindowHandle control, std::uint16_t code) {
    if (!IsWindow(control) || !control->parent)
        return;
    SendMessage(control->parent, WM_COMMAND, control->id, MakeCommandLParam(control->number, code));
}

} // namespace platform
