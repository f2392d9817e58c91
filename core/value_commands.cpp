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
    RecordCommand(calc, "<1/x>", WhenFull::Silent, Finishes::Yes);
}

void ExchangeCommand(Calculator& calc) {
    KeypadState& k = calc.keypad;
    int typing = k.EntryActive;
    if (k.EntryActive) {
        FinishEntry(calc);
    }
    int exchanged = k.PendingOperator == 0 && k.OperandAfterOperator == 1;
    if (exchanged) {
        SwapOperands(*calc.stack);
        ShowCurrent(calc);
    }
    // A number finished without an exchange is recorded too: the token finishes it again.
    if (exchanged || typing) {
        RecordCommand(calc, "<x-y>", WhenFull::Silent, Finishes::Yes);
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
    RecordCommand(calc, "<+/->", WhenFull::Beep, Finishes::Yes);
}

void ClearCommand(Calculator& calc) {
    KeypadState& k = calc.keypad;
    ResetEntry(calc);
    k.OperandAfterOperator = 0;
    k.PendingOperator = 0;
    Clear(*calc.stack);
    ShowCurrent(calc);
    RecordCommand(calc, "<CLR>", WhenFull::Silent, Finishes::Yes);
    UnlockPrecisionMenu(calc);
}

void ClearEntryCommand(Calculator& calc) {
    RecordDiscardedEntry(calc); // clear entry has no text: the number's keys are taken back
    ResetEntry(calc);
    ShowCurrent(calc);
}

void OffCommand(Calculator& calc) {
    calc.host->PostQuit();
}

} // namespace core
