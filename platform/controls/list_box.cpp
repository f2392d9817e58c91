// The list box control: its widget over a list of lines, and its window procedure.
#include "platform/controls/list_box.h"

#include "platform/window/messages.h"
#include "platform/window/text_transfer.h"
#include "platform/window/window.h"
#include "platform/window/window_record.h"

#include <QScrollBar>

#include <algorithm>

namespace platform {

int LineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant LineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return Line(index.row());
}

void LineModel::Append(const QStringList& texts) {
    int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(texts.size()) - 1);
    lines_.insert(lines_.end(), texts.begin(), texts.end());
    endInsertRows();
}

void LineModel::RemoveFirst(int count) {
    count = std::min(count, rowCount());
    if (count <= 0)
        return;
    beginRemoveRows(QModelIndex(), 0, count - 1);
    lines_.erase(lines_.begin(), lines_.begin() + count);
    endRemoveRows();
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

void ListBoxWidget::AddLines(const QStringList& texts) {
    if (texts.isEmpty())
        return;
    QScrollBar* bar = verticalScrollBar();
    bool at_bottom = bar->value() == bar->maximum();
    lines_->Append(texts);
    QModelIndex newest = lines_->index(lines_->rowCount() - 1);
    if (hasFocus())
        setCurrentIndex(newest);
    else if (at_bottom)
        scrollTo(newest, QAbstractItemView::PositionAtBottom);
}

void ListBoxWidget::RemoveFirst(int count) {
    lines_->RemoveFirst(count);
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    if (!currentIndex().isValid() && lines_->rowCount() > 0)
        setCurrentIndex(lines_->index(lines_->rowCount() - 1));
    QListView::focusInEvent(event);
}

QWidget* MakeListBoxWidget(Window*, QWidget* parent) {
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
        list->AddLines(lines);
        return list->Lines()->rowCount();
    }
    case LB_DELETEFIRST:
        list->RemoveFirst(std::max(0, index));
        return list->Lines()->rowCount();
    case LB_RESETCONTENT:
        list->RemoveFirst(count);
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

} // namespace platform
