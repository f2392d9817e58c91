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

class ListBoxWidget : public QListView {
  public:
    explicit ListBoxWidget(QWidget* parent);
    LineModel* Lines() const { return lines_; }
    void AddLines(const QStringList& texts, int keep);

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    void TellNewLine(int row);
    LineModel* lines_;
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
    setBatchSize(2000);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
}

void ListBoxWidget::AddLines(const QStringList& texts, int keep) {
    if (texts.isEmpty())
        return;
    QScrollBar* bar = verticalScrollBar();
    bool at_bottom = bar->value() == bar->maximum();
    lines_->Append(texts, keep);
    QModelIndex newest = lines_->index(lines_->rowCount() - 1);
    if (hasFocus()) {
        if (currentIndex() == newest)
            TellNewLine(newest.row()); // the same row with a new line in it
        else
            setCurrentIndex(newest);
    } else if (at_bottom) {
        scrollTo(newest, QAbstractItemView::PositionAtBottom);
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
    int count = list->Lines()->rowCount();
    switch (message) {
    case LB_ADDSTRINGS: {
        auto* texts = reinterpret_cast<const TextList*>(lparam);
        if (!texts)
            return LB_ERR;
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(texts->count));
        for (std::size_t i = 0; i < texts->count; ++i)
            lines.append(QString::fromStdString(texts->texts[i]));
        list->AddLines(lines, std::max(0, index));
        return list->Lines()->rowCount();
    }
    case LB_RESETCONTENT:
        list->Lines()->Clear();
        return 0;
    case LB_GETCOUNT:
        return count;
    case LB_GETTEXT: {
        auto* buffer = reinterpret_cast<TextBuffer*>(lparam);
        if (index < 0 || index >= count || !buffer)
            return LB_ERR;
        return static_cast<LResult>(
            CopyText(list->Lines()->Line(index), buffer->text, buffer->size));
    }
    case LB_GETTEXTLEN:
        if (index < 0 || index >= count)
            return LB_ERR;
        return TextLength(list->Lines()->Line(index));
    case LB_GETCURSEL:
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
