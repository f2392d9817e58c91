// The most characters a text field takes (EM_LIMITTEXT, CB_LIMITTEXT), counted as Unicode
// code points: Qt's own limit counts UTF-16 units, which would take half as many
// characters outside the Basic Multilingual Plane and could keep half of one.
#pragma once

class QLineEdit;

namespace platform {

// 0 (or less) for no limit of ours: Qt's default of 32767 units.
void LimitTextCharacters(QLineEdit* edit, int characters);

} // namespace platform
