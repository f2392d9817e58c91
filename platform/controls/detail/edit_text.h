// Inside platform/ only: what edit fields and the edit field of a combo box share: their
// selection as the messages give it, and the clipboard commands.
#pragma once

#include "platform/base/window_types.h"

class QLineEdit;

namespace platform {

// The selection as EM_GETSEL answers it: its start in the low word, its end in the high.
LResult SelectionOf(const QLineEdit* edit);
// Selects from start to end; an end out of the text (-1) is its end.
void SetSelection(QLineEdit* edit, long start, long end);
// WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR; 0 for any other message.
LResult EditCommand(QLineEdit* edit, unsigned message);
// Whether the window is the combo box or its edit field (the focus moving within the box
// is not told).
bool WithinCombo(WindowHandle window, const Window* combo);

} // namespace platform
