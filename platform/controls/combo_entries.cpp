/*
 * Keeps the entries of a combo box as UTF-8 strings and serves them to Qt as a flat list model.
 * They are stored in reverse: row 0 is the container's last element, so an insertion at the top
 * shifts no other entry. Qt's box adds an entry in two calls, insertRows for a blank row and
 * setData for its text, while InsertTexts puts in many filled rows as one change.
 */
#include "platform/controls/detail/combo_entries.h"

#include "platform/base/accessible_words.h"

#include <algorithm>
#include <cstddef>

namespace platform {

int ComboEntries::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(reversed_.size());
}

QVariant ComboEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const std::string& text = reversed_[At(index.row())];
    // A screen reader hears the entry without the blanks that pad it.
    if (role == Qt::AccessibleTextRole)
        return QString::fromStdString(WithoutPadding(text));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return QString::fromStdString(text);
}

bool ComboEntries::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    reversed_[At(index.row())] = value.toString().toStdString();
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ComboEntries::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

bool ComboEntries::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count <= 0)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // With A, B, C held as C, B, A, two rows put in at 1 go just before A, giving A, blank, blank,
    // B, C.
    reversed_.insert(reversed_.end() - row, static_cast<std::size_t>(count), std::string());
    endInsertRows();
    return true;
}

bool ComboEntries::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Removing two rows at 1 from A, B, C, D, held as D, C, B, A, erases C and B.
    auto end = reversed_.end() - row;
    reversed_.erase(end - count, end);
    endRemoveRows();
    return true;
}

void ComboEntries::InsertTexts(int row, std::string_view lines, std::size_t count) {
    if (row < 0 || row > rowCount() || count == 0)
        return;
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(count) - 1);
    // Held oldest first: the list's first new entry is the last of them here.
    auto entry = reversed_.insert(reversed_.end() - row, count, std::string()) +
                 static_cast<std::ptrdiff_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The last line may lack its newline: both limits then stop at the end of the text. With
        // fewer lines than count, the remaining entries stay empty.
        std::size_t end = std::min(lines.find('\n'), lines.size());
        (--entry)->assign(lines.substr(0, end));
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    endInsertRows();
}

} // namespace platform
