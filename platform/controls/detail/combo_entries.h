// Inside platform/ only: the entries of a combo box, texts alone. They are held newest
// at the end, so the display tape's usual changes (an entry put in at the top or just
// below it, the top one taken away) cost the same however long the tape has grown, and
// as UTF-8, so that a short entry such as a display text needs no memory of its own.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ComboEntries final : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Many texts put in at row, in order, as one change: the first count lines of lines,
    // each ended by '\n'; each is copied once, into its entry.
    void InsertTexts(int row, std::string_view lines, std::size_t count);

  private:
    // Row r of the list is reversed_[size - 1 - r].
    std::size_t At(int row) const { return reversed_.size() - 1 - static_cast<std::size_t>(row); }
    std::vector<std::string> reversed_;
};

} // namespace platform
