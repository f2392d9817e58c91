// Number entry: digits and the point build the EntryBuffer text.
#include "core/eval_stack.h"
#include "core/host.h"
#include "core/keypad.h"
#include "core/keypad_commands.h"
#include "core/keypad_procedures.h"

namespace core {

void DigitCommand(Calculator& calc, char digit) {
    KeypadState& k = calc.keypad;
    SyncRecording(calc);
    if (k.EntryLength < k.DigitLimit) {
        if (!PushPendingOperator(calc)) {
            calc.host->Beep(); // the digit is still taken
        }
        k.EntryBuffer[k.EntryLength] = digit;
        if (!(k.LoneZero == 1 && digit == '0')) {
            ++k.EntryLength;
        }
        if (digit == '0' && k.EntryActive == 0) {
            k.LoneZero = 1;
        } else if (digit != '0') {
            k.LoneZero = 0;
        }
        k.EntryActive = 1;
        k.EntryBuffer[k.EntryLength] = '\0';
        ShowEntry(calc);
        RecordEntry(calc);
    } else {
        calc.host->Beep();
    }
    LockPrecisionMenu(calc);
}

void PointCommand(Calculator& calc) {
    KeypadState& k = calc.keypad;
    SyncRecording(calc);
    if (k.PointTyped == 1) {
        calc.host->Beep();
    } else {
        if (k.EntryActive == 0) {
            k.EntryActive = 1;
            k.EntryBuffer[0] = '0';
            k.EntryLength = 1;
            calc.recorded.entry_start = 1; // the "0" is the keypad's, not a key's
            if (k.PendingOperator != 0) {
                if (!PushPendingOperator(calc)) {
                    calc.host->Beep();
                }
                k.OperandAfterOperator = 1;
            }
        } else {
            k.LoneZero = 0;
        }
        k.PointTyped = 1;
        k.EntryBuffer[k.EntryLength++] = '.';
        k.EntryBuffer[k.EntryLength] = '\0';
        ++k.DigitLimit;
        // The display keeps what it shows: the typed number, or the previous value until the
        // first digit of a number begun with the point.
        RecordEntry(calc);
    }
    LockPrecisionMenu(calc);
}

} // namespace core
