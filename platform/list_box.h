// Inside platform/ only: the list box control, a read-only list of text lines the user can
// walk with the keys and a screen reader can read line by line.
#pragma once

#include "platform/window_types.h"

#include <QListView>

class QStringListModel;

namespace platform {

struct Window;

// Lines are added at the end and taken from the top; while the newest line is in view it
// stays in view. While the list has the focus, a new line becomes the current one, so that
// a screen reader says it.
class ListBoxWidget : public QListView {
  public:
    explicit ListBoxWidget(QWidget* parent);
    QStringListModel* Lines() const { return lines_; }
    void AddLines(const QStringList& texts);
    void RemoveFirst(int count);

  private:
    QStringListModel* lines_;
};

QWidget* MakeListBoxWidget(Window* window, QWidget* parent);
LResult ListBoxProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam);

} // namespace platform
