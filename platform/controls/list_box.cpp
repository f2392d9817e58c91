// The list box class: a read-only list of text lines the user can walk with the keys and a
// screen reader reads line by line (Qt's own interface for a list, its lines the items).
// The lines are the owner's: the list keeps only how many there are (LB_SETCOUNT) and asks
// its parent for a line when it draws or reads it (WM_GETLISTLINE), so that a list of many
// thousand lines holds no copy of them and a line added makes no text until it is shown.
// Lines come at the end and go from the top; while the newest line is in view it stays in
// view. While the list has the focus, a new line becomes the current one, so that a screen
// reader says it; the focus comes to the newest line when none is current.
#include "platform/window/control_classes.h"
#include "platform/window/message_queue.h"
#include "platform/window/messages.h"
#include "platform/window/qt_bridge.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

// The owner's lines as rows: each asked of the list's parent when it is wanted.
class OwnerLines : public QAbstractListModel {
  public:
    OwnerLines(QObject* parent, QWidget* list) : QAbstractListModel(parent), list_(list) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QString Line(int row) const;
    // The owner holds count lines, added of them new since the last count. True when rows
    // kept show other lines than before (lines went from the top).
    bool SetCount(int count, int added);

  private:
    QWidget* list_;
    int count_ = 0;
};

// A new count comes into the list a moment later (kShowAfter), together with those after
// it, so that a burst of lines, or keys typed fast at another window, are not slowed by
// the list's drawing; what the list is asked of counts what came before.
class ListBoxWidget : public QListView {
  public:
    explicit ListBoxWidget(QWidget* parent);
    OwnerLines* Lines() {
        Show();
        return lines_;
    }
    void SetCount(int count, int added);

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    static constexpr int kShowAfter = 40; // milliseconds
    void Show();
    void ShowLinesMoved();
    void TellNewLine(int row);
    OwnerLines* lines_;
    int waiting_count_ = 0;
    int waiting_added_ = 0;
    bool waiting_ = false;  // a count not yet shown
    bool following_ = true; // the newest line stays in view while the list is at its end
    QTimer show_timer_;
};

int OwnerLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant OwnerLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count_ ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return Line(index.row());
}

QString OwnerLines::Line(int row) const {
    char text[256] = {};
    TextBuffer buffer{text, sizeof text};
    Window* list = WindowOf(list_);
    if (!list || !SendMessage(GetParent(list), WM_GETLISTLINE, static_cast<WParam>(row),
                              reinterpret_cast<LParam>(&buffer)))
        return {};
    text[sizeof text - 1] = '\0';
    return QString::fromUtf8(text);
}

bool OwnerLines::SetCount(int count, int added) {
    int rows = count_;
    if (count < rows) { // emptied, or fewer kept
        beginResetModel();
        count_ = count;
        endResetModel();
        return false;
    }
    if (count > rows) {
        beginInsertRows(QModelIndex(), rows, count - 1);
        count_ = count;
        endInsertRows();
    }
    return rows > 0 && rows + added > count;
}

ListBoxWidget::ListBoxWidget(QWidget* parent)
    : QListView(parent), lines_(new OwnerLines(this, this)) {
    setModel(lines_);
    setUniformItemSizes(true);
    // A change lays the lines out again from the first: in batches between other events,
    // so that a key never waits for a list of many thousand lines.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    show_timer_.setSingleShot(true);
    show_timer_.setInterval(kShowAfter);
    QObject::connect(&show_timer_, &QTimer::timeout, this, [this] { Show(); });
    // The lines are laid out in batches: the end moves on as they are, and a list that was
    // at its end goes with it.
    QScrollBar* bar = verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int end) {
        if (following_)
            bar->setValue(end);
    });
    QObject::connect(bar, &QScrollBar::valueChanged, this,
                     [this, bar](int value) { following_ = value == bar->maximum(); });
}

void ListBoxWidget::SetCount(int count, int added) {
    if (count == 0) { // at once: the owner's lines are gone
        waiting_ = false;
        waiting_added_ = 0;
        show_timer_.stop();
        lines_->SetCount(0, 0);
        return;
    }
    waiting_count_ = count;
    waiting_added_ = std::min(count, waiting_added_ + added);
    waiting_ = true;
    if (!show_timer_.isActive())
        show_timer_.start();
}

void ListBoxWidget::Show() {
    if (!waiting_)
        return;
    waiting_ = false;
    int added = waiting_added_;
    waiting_added_ = 0;
    if (lines_->SetCount(waiting_count_, added))
        ShowLinesMoved();
    if (added == 0 || !hasFocus())
        return;
    QModelIndex newest = lines_->index(lines_->rowCount() - 1);
    if (currentIndex() == newest)
        TellNewLine(newest.row()); // the same row with a new line in it
    else
        setCurrentIndex(newest);
}

// Lines went from the top: the rows stay and show their lines moved up. The view is only
// drawn again: rows told changed would make it lay every row out again, which for many
// thousand rows it does in batches between the keys typed meanwhile.
void ListBoxWidget::ShowLinesMoved() {
    viewport()->update();
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(0);
    event.setFirstColumn(0);
    event.setLastRow(lines_->rowCount() - 1);
    event.setLastColumn(0);
    QAccessible::updateAccessibility(&event);
}

void ListBoxWidget::TellNewLine(int row) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    Show();
    if (!currentIndex().isValid() && lines_->rowCount() > 0)
        setCurrentIndex(lines_->index(lines_->rowCount() - 1));
    QListView::focusInEvent(event);
}

QWidget* MakeListBox(Window*, QWidget* parent, const ControlRequest&) {
    return new ListBoxWidget(parent);
}

LResult ListBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* list = dynamic_cast<ListBoxWidget*>(window->widget.data());
    if (!list)
        return DefWindowProc(window, message, wparam, lparam);
    auto index = static_cast<int>(static_cast<LParam>(wparam));
    switch (message) {
    case LB_SETCOUNT:
        if (index < 0 || lparam < 0)
            return LB_ERR;
        list->SetCount(index, static_cast<int>(std::min<LParam>(lparam, index)));
        return 0;
    case LB_RESETCONTENT:
        list->SetCount(0, 0);
        return 0;
    case LB_GETCOUNT:
        return list->Lines()->rowCount();
    case LB_GETTEXT: {
        auto* buffer = reinterpret_cast<TextBuffer*>(lparam);
        if (index < 0 || index >= list->Lines()->rowCount() || !buffer)
            return LB_ERR;
        return static_cast<LResult>(
            CopyText(list->Lines()->Line(index), buffer->text, buffer->size));
    }
    case LB_GETTEXTLEN:
        if (index < 0 || index >= list->Lines()->rowCount())
            return LB_ERR;
        return TextLength(list->Lines()->Line(index));
    case LB_GETCURSEL:
        list->Lines(); // shown first
        return list->currentIndex().isValid() ? list->currentIndex().row() : LB_ERR;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

constexpr ControlKind kKinds[] = {ControlKind::ListBox};

} // namespace

extern const ControlClass kListBoxClass = {
    {WindowClass{0, ListBoxProc, 0, 0, nullptr, nullptr, 0, 0, "ListBox"}, ClassKind::ListBox,
     &kListBoxClass},
    kKinds,
    MakeListBox,
};

} // namespace platform
