// The list box class: a read-only list of text lines the user can walk with the keys and a
// screen reader reads line by line (Qt's own interface for a list, its lines the items).
// Lines are added at the end and taken from the top; while the newest line is in view it
// stays in view. While the list has the focus, a new line becomes the current one, so that
// a screen reader says it; the focus comes to the newest line when none is current.
#include "platform/window/control_classes.h"
#include "platform/window/messages.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace platform {
namespace {

// The lines of a list box, in a deque: lines added at the end and taken from the top cost
// the same however many there are.
class LineModel : public QAbstractListModel {
  public:
    explicit LineModel(QObject* parent) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QString Line(int row) const { return lines_[static_cast<std::size_t>(row)]; }
    // Adds the lines at the end, keeping the newest keep lines (0: all).
    void Append(const QStringList& texts, int keep);
    void Clear();

  private:
    std::deque<QString> lines_;
};

// Lines added come into the list together a moment later (kShowAfter), so that a burst of
// them, or keys typed fast at another window, are not slowed by the list's drawing; what the
// list is asked of shows them at once.
class ListBoxWidget : public QListView {
  public:
    explicit ListBoxWidget(QWidget* parent);
    LineModel* Lines() {
        Show();
        return lines_;
    }
    void AddLines(const QStringList& texts, int keep);
    void Clear();

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    static constexpr int kShowAfter = 40; // milliseconds
    void Show();
    void TellNewLine(int row);
    LineModel* lines_;
    QStringList waiting_; // added, not yet shown
    int keep_ = 0;
    bool following_ = true; // the newest line stays in view while the list is at its end
    QTimer show_timer_;
};

int LineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant LineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return Line(index.row());
}

void LineModel::Append(const QStringList& texts, int keep) {
    qsizetype count = texts.size();
    qsizetype first = keep > 0 && count > keep ? count - keep : 0; // the newest keep of them
    int rows = rowCount();
    if (keep > 0 && rows > keep) {
        beginRemoveRows(QModelIndex(), 0, rows - keep - 1);
        lines_.erase(lines_.begin(), lines_.begin() + (rows - keep));
        endRemoveRows();
        rows = keep;
    }
    qsizetype room = keep > 0 ? keep - rows : count - first;
    qsizetype added = std::min(count - first, room);
    if (added > 0) {
        beginInsertRows(QModelIndex(), rows, rows + static_cast<int>(added) - 1);
        lines_.insert(lines_.end(), texts.begin() + first, texts.begin() + first + added);
        endInsertRows();
    }
    // A full list keeps its rows and shows its lines moved up: the view lays nothing out
    // again, which for many thousand lines it would do row by row.
    qsizetype moved = count - first - added;
    if (moved > 0) {
        lines_.erase(lines_.begin(), lines_.begin() + moved);
        lines_.insert(lines_.end(), texts.begin() + first + added, texts.end());
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
    }
}

void LineModel::Clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListView(parent), lines_(new LineModel(this)) {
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

void ListBoxWidget::AddLines(const QStringList& texts, int keep) {
    waiting_.append(texts);
    if (keep > 0 && waiting_.size() > keep)
        waiting_.remove(0, waiting_.size() - keep); // only the newest can be shown
    keep_ = keep;
    if (!show_timer_.isActive())
        show_timer_.start();
}

void ListBoxWidget::Clear() {
    waiting_.clear();
    lines_->Clear();
}

void ListBoxWidget::Show() {
    if (waiting_.isEmpty())
        return;
    QStringList texts;
    texts.swap(waiting_);
    lines_->Append(texts, keep_);
    QModelIndex newest = lines_->index(lines_->rowCount() - 1);
    if (hasFocus()) {
        if (currentIndex() == newest)
            TellNewLine(newest.row()); // the same row with a new line in it
        else
            setCurrentIndex(newest);
    }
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

QWidget* MakeListBox(Window*, QWidget* parent, const ControlSpec&) {
    return new ListBoxWidget(parent);
}

LResult ListBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* list = dynamic_cast<ListBoxWidget*>(window->widget.data());
    if (!list)
        return DefWindowProc(window, message, wparam, lparam);
    auto index = static_cast<int>(static_cast<LParam>(wparam));
    switch (message) {
    case LB_ADDSTRINGS: {
        auto* texts = reinterpret_cast<const TextList*>(lparam);
        if (!texts)
            return LB_ERR;
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(texts->count));
        std::string_view rest = texts->lines;
        for (std::size_t i = 0; i < texts->count; ++i) {
            std::size_t end = std::min(rest.find('\n'), rest.size());
            lines.append(QString::fromUtf8(rest.data(), static_cast<qsizetype>(end)));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        list->AddLines(lines, std::max(0, index));
        return 1;
    }
    case LB_RESETCONTENT:
        list->Clear();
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
