// Whether a drop-down box's list is dropped down, asked without making the list.
#pragma once

class QComboBox;

namespace platform {

// Qt makes a box's list on its first use: a list not made yet is not dropped, and a
// keypad that never drops its tape need not load the list's code.
bool ListDropped(const QComboBox* combo);

} // namespace platform
