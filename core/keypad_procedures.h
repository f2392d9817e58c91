// The procedures that all keypad commands share.
#pragma once

#include "core/display_format.h"
#include "core/recording.h"

namespace core {

struct Calculator;

void ResetEntry(Calculator& calc);
// Pushes the number being typed; a refusal beeps and leaves the entry as it is.
void FinishEntry(Calculator& calc);
// Pushes a pending operator; true when there was none or it was taken, false when refused.
bool PushPendingOperator(Calculator& calc);
void ShowCurrent(Calculator& calc);
void ShowResult(Calculator& calc); // item 0 and a history copy at index 1
void ShowEntry(Calculator& calc);
void ShowText(Calculator& calc, const DisplayText& text); // replaces item 0 and selects it
void LockPrecisionMenu(Calculator& calc);
void UnlockPrecisionMenu(Calculator& calc);

} // namespace core
