// Commands that change the current value in place or the calculation as a whole:
// reciprocal, exchange, change sign, clear, clear entry and off.
#include "core/eval_stack.h"
#include "core/host.h"
#include "core/keypad.h"
#include "core/keypad_commands.h"
#include "core/keypad_procedures.h"

namespace core {

void ReciprocalCommand(Calculator& calc) {
    if (calc.keypad.EntryActive) {
        FinishEntry(calc);
    }
    Reciprocal(*calc.stack);
    ShowCurrent(calc);
    RecordCommitting(calc, "<1/x>", WhenFull::Silent);
}

void ExchangeCommand(Calculator& calc) {
    KeypadState& k = calc.keypad;
    if (k.EntryActive) {
        FinishEntry(calc);
    }
    if (k.PendingOperator == 0 && k.OperandAfterOperator == 1) {
        SwapOperands(*calc.stack);
        ShowCurrent(calc);
        RecordCommitting(calc, "<x-y>", WhenFull::Silent);
    }
}

void ChangeSignCommand(Calculator& calc) {
    if (calc.keypad.EntryActive) {
        FinishEntry(calc);
    }
    if (!PushOperator(*calc.stack, '*')) {
        return;
    }
    if (!PushValue(*calc.stack, -1.0)) {
        // The stack could not grow for the -1: take the "*" back rather than square the value.
        char ignored;
        PopOperator(*calc.stack, ignored);
        return;
    }
    ReduceOnce(*calc.stack);
    ShowResult(calc);
    RecordCommitting(calc, "<+/->", WhenFull::Beep);
}

void ClearCommand(Calculator& calc) {
    KeypadState& k = calc.keypad;
    ResetEntry(calc);
    k.OperandAfterOperator = 0;
    k.PendingOperator = 0;
    Clear(*calc.stack);
    ShowCurrent(calc);
    RecordCommitting(calc, "<CLR>", WhenFull::Silent);
    UnlockPrecisionMenu(calc);
}

void ClearEntryCommand(Calculator& calc) {
    ResetEntry(calc);
    ShowCurrent(calc);
}

void OffCommand(Calculator& calc) {
    calc.host->PostQuit();
}

} // namespace core
