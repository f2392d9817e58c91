// Inside platform/ only: the list box control, a read-only list of text lines the user can
// walk with the keys and a screen reader can read line by line.
#pragma once

#include "platform/base/window_types.h"

#include <QAbstractListModel>
#include <QListView>

#include <deque>

namespace platform {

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

struct Window;

// Lines are added at the end and taken from the top; while the newest line is in view it
// stays in view. While the list has the focus, a new line becomes the current one, so that
// a screen reader says it; the focus comes to the newest line when none is current.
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

QWidget* MakeListBoxWidget(Window* window, QWidget* parent);
LResult ListBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);

} // namespace platform
