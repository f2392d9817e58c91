// The selection and the clipboard commands of edit fields.
#include "platform/controls/detail/edit_text.h"

#include "platform/window/clipboard_x11.h"
#include "platform/window/messages.h"
#include "platform/window/window_record.h"

#include <QLineEdit>

namespace platform {

namespace {

// Packs both positions in one result, the start in the low 16 bits and the end in the high 16: 2
// and 5 give 0x00050002. Both must fit in 16 bits, or a larger start runs into the half of the
// end.
LResult Selection(int start, int end) {
    return static_cast<LResult>(static_cast<std::uint32_t>(start) |
                                (static_cast<std::uint32_t>(end) << 16));
}

} // namespace

// With nothing selected both halves hold the cursor position, so equal halves mean an empty
// selection.
LResult SelectionOf(const QLineEdit* edit) {
    if (edit->hasSelectedText())
        return Selection(edit->selectionStart(), edit->selectionEnd());
    return Selection(edit->cursorPosition(), edit->cursorPosition());
}

void SetSelection(QLineEdit* edit, long start, long end) {
    long length = edit->text().size();
    // A negative end, or one past the text, means the end of the text: in five characters, 0 and
    // -1 select all five, and 2 and 99 become start 2, length 3.
    if (end < 0 || end > length)
        end = length;
    if (start < 0)
        start = 0;
    edit->setSelection(static_cast<int>(start), static_cast<int>(end - start));
}

LResult EditCommand(QLineEdit* edit, unsigned message) {
    switch (message) {
    case WM_CUT:
        edit->cut();
        return 1;
    case WM_COPY:
        edit->copy();
        return 1;
    case WM_PASTE:
        PasteIntoEdit(edit);
        return 1;
    case WM_CLEAR:
        edit->del();
        return 1;
    }
    return 0;
}

// Only the combo and its direct children count; the parent is read only once IsWindow has accepted
// the handle.
bool WithinCombo(WindowHandle window, const Window* combo) {
    return IsWindow(window) && (window == combo || window->parent == combo);
}

} // namespace platform
