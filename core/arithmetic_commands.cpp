// Operators, parentheses, equals and percent: when operands and operators reach the stack,
// and when it reduces.
#include "core/eval_stack.h"
#include "core/host.h"
#include "core/keypad.h"
#include "core/keypad_commands.h"
#include "core/keypad_procedures.h"

namespace core {

void OperatorCommand(Calculator& calc, char op) {
    KeypadState& k = calc.keypad;
    k.PendingOperator = op;
    if (k.EntryActive) {
        FinishEntry(calc);
    }
    if (k.OperandAfterOperator == 1) {
        ReduceOnce(*calc.stack);
        ShowCurrent(calc);
        k.OperandAfterOperator = 0;
    }
    RecordOperatorKey(calc, op);
}

// A parenthesis pushes the operator before it at once, so the first operator key after it
// finds no operand to reduce with: the operation before it waits until ")" or "=".
void OpenParenthesisCommand(Calculator& calc) {
    KeypadState& k = calc.keypad;
    k.OperandAfterOperator = 0;
    if (k.EntryActive) {
        FinishEntry(calc);
    }
    // Recorded as the key itself, refused or not: playing it from the same state pushes
    // the same operator (or refuses the same way).
    RecordOpenParenthesis(calc);
    if (k.PendingOperator != 0) {
        if (!PushOperator(*calc.stack, k.PendingOperator)) {
            calc.host->Beep();
            return;
        }
        k.PendingOperator = 0;
        return;
    }
    // No operator pending: a parenthesis right after an operand multiplies.
    if (!PushOperator(*calc.stack, '*')) {
        calc.host->Beep();
    }
}

void CloseOrEqualsCommand(Calculator& calc, char key) {
    KeypadState& k = calc.keypad;
    if (key == '=') {
        UnlockPrecisionMenu(calc);
    }
    k.PendingOperator = key;
    if (k.EntryActive) {
        FinishEntry(calc);
    }
    if (key == '=') {
        while (ReduceOnce(*calc.stack)) {
        }
    } else {
        ReduceOnce(*calc.stack);
    }
    ShowResult(calc);
    const char text[] = {' ', key, ' '};
    RecordCommand(calc, std::string_view(text, 3), WhenFull::Beep, Finishes::Yes);
}

void PercentCommand(Calculator& calc) {
    KeypadState& k = calc.keypad;
    k.PendingOperator = '%';
    if (k.EntryActive) {
        FinishEntry(calc);
    }
    if (k.OperandAfterOperator == 0) {
        calc.host->Beep();
    } else {
        ApplyPercent(*calc.stack);
        ShowResult(calc);
        k.OperandAfterOperator = 0;
    }
    // Recorded also when refused: the key has made "%" the pending operator and finished
    // the number being typed, which the program must do too.
    RecordCommand(calc, " % ", WhenFull::Beep, Finishes::Yes);
}

} // namespace core
