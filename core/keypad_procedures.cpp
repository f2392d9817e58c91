/*
 * Holds the steps that keypad commands share: ending a typed number, pushing the waiting operator
 * and redrawing item 0 of the tape. A typed number goes from EntryBuffer through ParseDouble to
 * the evaluation stack, and comes back from there as formatted text. The show functions also
 * report that text to the paper strip when there is one.
 */
#include "core/keypad_procedures.h"

#include <cstring>

#include "core/commands.h"
#include "core/eval_stack.h"
#include "core/host.h"
#include "core/keypad.h"
#include "core/number_text.h"

namespace core {

void ResetEntry(Calculator& calc) {
    KeypadState& k = calc.keypad;
    k.EntryBuffer[0] = '\0';
    k.EntryLength = 0;
    k.EntryActive = 0;
    k.PointTyped = 0;
    k.LoneZero = 0;
    // Outside currency precision the mode is itself the limit: a mode of 12 lets 12 digits in.
    k.DigitLimit = calc.format.PrecisionMode == kCurrencyPrecision ? 8 : calc.format.PrecisionMode;
    calc.recorded.entry_start = 0;
}

void FinishEntry(Calculator& calc) {
    KeypadState& k = calc.keypad;
    double value = ParseDouble(std::string_view(k.EntryBuffer, k.EntryLength));
    if (!PushValue(*calc.stack, value)) {
        calc.host->Beep();
        return;
    }
    ShowCurrent(calc);
    if (calc.strip != nullptr) {
        // SeeCommitted copies the text the strip saw last, so it must follow ShowCurrent; called
        // earlier, it would take the text shown before the push.
        SeeCommitted(*calc.strip);
    }
    ResetEntry(calc);
    RecordCommit(calc);
}

bool PushPendingOperator(Calculator& calc) {
    KeypadState& k = calc.keypad;
    if (k.PendingOperator == 0) {
        return true;
    }
    if (!PushOperator(*calc.stack, k.PendingOperator)) {
        return false;
    }
    // Cleared only once the stack has taken it, so a refused operator stays pending.
    k.PendingOperator = 0;
    k.OperandAfterOperator = 1;
    RecordCommit(calc);
    return true;
}

void ShowText(Calculator& calc, const DisplayText& text) {
    calc.host->TapeDelete(0);
    calc.host->TapeInsert(0, text.View());
    calc.host->TapeSelect(0);
    if (calc.strip != nullptr) {
        SeeShown(*calc.strip, text);
    }
}

void ShowCurrent(Calculator& calc) {
    ShowText(calc, FormatCurrent(calc.format, *calc.stack));
}

void ShowResult(Calculator& calc) {
    calc.host->TapeDelete(0);
    DisplayText shown = FormatCurrent(calc.format, *calc.stack);
    calc.host->TapeInsert(0, shown.View());
    // The strip gets the saved text, since formatting again can give 0.
    if (calc.strip != nullptr) {
        SeeShown(*calc.strip, shown);
        SeeResult(*calc.strip, shown);
    }
    // Formatted anew: a value that was not finite has emptied the stack, which shows 0.
    calc.host->TapeInsert(1, FormatCurrent(calc.format, *calc.stack).View());
    calc.host->TapeSelect(0);
}

void ShowEntry(Calculator& calc) {
    const KeypadState& k = calc.keypad;
    ShowText(calc, FormatEntry(calc.format, std::string_view(k.EntryBuffer, k.EntryLength)));
}

namespace {

void SetPrecisionItems(Calculator& calc, bool enabled) {
    calc.host->EnableMenuItem(kCmdCurrency, enabled);
    // Relies on the precision items having consecutive command codes.
    for (int item = kCmdPrecision8; item <= kCmdPrecision15; ++item) {
        calc.host->EnableMenuItem(item, enabled);
    }
    calc.keypad.PrecisionMenuEnabled = enabled ? 1 : 0;
}

} // namespace

void LockPrecisionMenu(Calculator& calc) {
    // The flag changes together with the items, so locking twice makes no further host calls.
    if (calc.keypad.PrecisionMenuEnabled == 1) {
        SetPrecisionItems(calc, false);
    }
}

void UnlockPrecisionMenu(Calculator& calc) {
    if (calc.keypad.PrecisionMenuEnabled == 0) {
        SetPrecisionItems(calc, true);
    }
}

} // namespace core
