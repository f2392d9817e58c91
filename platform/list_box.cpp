// The list box control: its widget over a list of lines, and its window procedure.
#include "platform/list_box.h"

#include "platform/messages.h"
#include "platform/text_transfer.h"
#include "platform/window.h"
#include "platform/window_record.h"

#include <QScrollBar>
#include <QStringListModel>

#include <algorithm>

namespace platform {

ListBoxWidget::ListBoxWidget(QWidget* parent)
    : QListView(parent), lines_(new QStringListModel(this)) {
    // The model is a child of the view and goes with it; setModel alone would not pass on the
    // ownership.
    setModel(lines_);
    setUniformItemSizes(true); // a strip of many thousand lines lays out in no time
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
}

void ListBoxWidget::AddLines(const QStringList& texts) {
    if (texts.isEmpty())
        return;
    QScrollBar* bar = verticalScrollBar();
    // Asked before the insert, since new rows can raise the maximum and the bar would no longer
    // seem to be at its end. A list too short to scroll has 0 for both and counts as at the
    // bottom.
    bool at_bottom = bar->value() == bar->maximum();
    int first = lines_->rowCount();
    // The rows are inserted blank in one step and filled afterwards: with 3 lines present and 2
    // added, rows 3 and 4 are set.
    lines_->insertRows(first, static_cast<int>(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines_->setData(lines_->index(first + static_cast<int>(i)), texts[i]);
    // Only the last line of a batch becomes current or is scrolled to, not each one in turn.
    QModelIndex newest = lines_->index(lines_->rowCount() - 1);
    if (hasFocus())
        setCurrentIndex(newest);
    else if (at_bottom)
        scrollTo(newest, QAbstractItemView::PositionAtBottom);
}

void ListBoxWidget::RemoveFirst(int count) {
    // The model refuses a removal that reaches past its end, so the count is cut first: asked for
    // 10 of 4 lines, it removes 4.
    lines_->removeRows(0, std::min(count, lines_->rowCount()));
}

QWidget* MakeListBoxWidget(Window*, QWidget* parent) {
    return new ListBoxWidget(parent);
}

// A window without a list widget behind it leaves its messages to the default handling; the window
// itself must not be null.
LResult ListBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    auto* list = dynamic_cast<ListBoxWidget*>(window->widget.data());
    if (!list)
        return DefWindowProc(window, message, wparam, lparam);
    // A wparam made from -1 becomes -1 again here, so the range tests below refuse it.
    auto index = static_cast<int>(static_cast<LParam>(wparam));
    // Taken before the message acts; the cases that change the list ask for the row count again.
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
        // The answer is the number of lines now held, not the index of a new one; an empty batch
        // adds nothing and still answers it.
        return list->Lines()->rowCount();
    }
    case LB_DELETEFIRST:
        // A negative number removes nothing.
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
        QString text = list->Lines()->index(index).data().toString();
        return static_cast<LResult>(CopyText(text, buffer->text, buffer->size));
    }
    case LB_GETTEXTLEN:
        if (index < 0 || index >= count)
            return LB_ERR;
        return TextLength(list->Lines()->index(index).data().toString());
    case LB_GETCURSEL:
        return list->currentIndex().isValid() ? list->currentIndex().row() : LB_ERR;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

} // namespace platform
