#include "core/keypad.h"

#include "core/eval_stack.h"
#include "core/host.h"
#include "core/keypad_commands.h"
#include "core/keypad_procedures.h"

namespace core {

void StartCalculator(Calculator& calc, Host& host, Recorder* recorder, EvalStack& stack,
                     int precision) {
    calc.keypad = KeypadState{};
    calc.host = &host;
    calc.recorder = recorder;
    calc.stack = &stack;
    stack.host = &host;
    SetPrecision(calc.format, precision);
    BuildValueCaptionFormat(calc.caption_format, precision);
    ResetEntry(calc);
}

int ExecuteKeypadCommand(Calculator& calc, CalcCommand command, std::uint16_t notification) {
    if (command >= kCmdDigit0 && command <= kCmdDigit9) {
        DigitCommand(calc, static_cast<char>(command));
        return 1;
    }
    switch (command) {
    case kCmdPoint:
        PointCommand(calc);
        return 1;
    case kCmdAdd:
    case kCmdSubtract:
    case kCmdMultiply:
    case kCmdDivide:
        OperatorCommand(calc, static_cast<char>(command));
        return 1;
    case kCmdOpenParen:
        OpenParenthesisCommand(calc);
        return 1;
    case kCmdCloseParen:
    case kCmdEquals:
        CloseOrEqualsCommand(calc, static_cast<char>(command));
        return 1;
    case kCmdPercent:
        PercentCommand(calc);
        return 1;
    case kCmdReciprocal:
        ReciprocalCommand(calc);
        return 1;
    case kCmdExchange:
        ExchangeCommand(calc);
        return 1;
    case kCmdChangeSign:
        ChangeSignCommand(calc);
        return 1;
    case kCmdClear:
        ClearCommand(calc);
        return 1;
    case kCmdClearEntry:
        ClearEntryCommand(calc);
        return 1;
    case kCmdOff:
        OffCommand(calc);
        return 1;
    case kCmdMemory1Clear:
    case kCmdMemory2Clear:
        MemoryClearCommand(calc, command == kCmdMemory1Clear ? 1 : 2);
        return 1;
    case kCmdMemory1Add:
    case kCmdMemory2Add:
        MemoryAddCommand(calc, command == kCmdMemory1Add ? 1 : 2);
        return 1;
    case kCmdMemory1Recall:
    case kCmdMemory2Recall:
        MemoryRecallCommand(calc, command == kCmdMemory1Recall ? 1 : 2);
        return 1;
    case kCmdCopy:
        CopyCommand(calc);
        return 1;
    case kCmdPaste:
        PasteCommand(calc);
        return 1;
    case kCmdDisplayTape:
        DisplayTapeCommand(calc, notification);
        return 1;
    default:
        return 0;
    }
}

int ApplyCoreConfiguration(Calculator& calc, int precision) {
    BuildValueCaptionFormat(calc.caption_format, precision);
    int accepted = SetPrecision(calc.format, precision);
    if (calc.memories.Memory1 != 0.0) {
        CaptionMemoryButton(calc, 1);
    }
    if (calc.memories.Memory2 != 0.0) {
        CaptionMemoryButton(calc, 2);
    }
    ShowCurrent(calc);
    return accepted;
}

void UpdatePasteAvailability(Calculator& calc) {
    int enabled = calc.host->ClipboardHasText() && calc.keypad.EntryActive == 0 ? 1 : 0;
    calc.host->EnableMenuItem(kMenuPaste, enabled);
}

} // namespace core
