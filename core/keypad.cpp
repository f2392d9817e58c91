/*
 * Routes one command code to the function that carries it out. When a paper strip is attached,
 * that call is bracketed so the strip can collect what the command shows and then write its lines.
 * The rest sets the starting state, applies a changed precision and keeps the Paste item in step
 * with the clipboard and the entry. StartCalculator has to run first, because the host and stack
 * pointers start out null and the commands work through them.
 */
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
    // Comes after SetPrecision because it takes DigitLimit from the format's PrecisionMode.
    ResetEntry(calc);
}

namespace {

bool RunKeypadCommand(Calculator& calc, CalcCommand command, std::uint16_t notification) {
    // Digit and operator codes double as the characters handed on, so renumbering them would
    // change what is typed or pushed.
    if (command >= kCmdDigit0 && command <= kCmdDigit9) {
        DigitCommand(calc, static_cast<char>(command));
        return true;
    }
    switch (command) {
    case kCmdPoint:
        PointCommand(calc);
        return true;
    case kCmdAdd:
    case kCmdSubtract:
    case kCmdMultiply:
    case kCmdDivide:
        OperatorCommand(calc, static_cast<char>(command));
        return true;
    case kCmdOpenParen:
        OpenParenthesisCommand(calc);
        return true;
    case kCmdCloseParen:
    case kCmdEquals:
        CloseOrEqualsCommand(calc, static_cast<char>(command));
        return true;
    case kCmdPercent:
        PercentCommand(calc);
        return true;
    case kCmdReciprocal:
        ReciprocalCommand(calc);
        return true;
    case kCmdExchange:
        ExchangeCommand(calc);
        return true;
    case kCmdChangeSign:
        ChangeSignCommand(calc);
        return true;
    case kCmdClear:
        ClearCommand(calc);
        return true;
    case kCmdClearEntry:
        ClearEntryCommand(calc);
        return true;
    case kCmdOff:
        OffCommand(calc);
        return true;
    case kCmdMemory1Clear:
    case kCmdMemory2Clear:
        MemoryClearCommand(calc, command == kCmdMemory1Clear ? 1 : 2);
        return true;
    case kCmdMemory1Add:
    case kCmdMemory2Add:
        MemoryAddCommand(calc, command == kCmdMemory1Add ? 1 : 2);
        return true;
    case kCmdMemory1Recall:
    case kCmdMemory2Recall:
        MemoryRecallCommand(calc, command == kCmdMemory1Recall ? 1 : 2);
        return true;
    case kCmdCopy:
        CopyCommand(calc);
        return true;
    case kCmdPaste:
        PasteCommand(calc);
        return true;
    case kCmdDisplayTape:
        DisplayTapeCommand(calc, notification);
        return true;
    default:
        return false;
    }
}

} // namespace

bool ExecuteKeypadCommand(Calculator& calc, CalcCommand command, std::uint16_t notification) {
    if (calc.strip == nullptr) {
        return RunKeypadCommand(calc, command, notification);
    }
    // Clears the seen flags of the previous command; otherwise a memory add with no number being
    // typed would print the earlier committed number beside its key.
    StartStripWatch(*calc.strip);
    bool handled = RunKeypadCommand(calc, command, notification);
    WriteStripLines(*calc.strip, command, notification);
    return handled;
}

bool ApplyCoreConfiguration(Calculator& calc, int precision) {
    BuildValueCaptionFormat(calc.caption_format, precision);
    bool accepted = SetPrecision(calc.format, precision);
    // The caption of a zero memory is fixed text, so only nonzero memories depend on the caption
    // format, which must be rebuilt by now.
    if (calc.memories.Memory1 != 0.0) {
        CaptionMemoryButton(calc, 1);
    }
    if (calc.memories.Memory2 != 0.0) {
        CaptionMemoryButton(calc, 2);
    }
    // Shows the stack's value in the format just set. DigitLimit is not touched here; it follows
    // at the next ResetEntry.
    ShowCurrent(calc);
    return accepted;
}

void UpdatePasteAvailability(Calculator& calc) {
    bool enabled = calc.host->ClipboardHasText() && calc.keypad.EntryActive == 0;
    calc.host->EnableMenuItem(kCmdPaste, enabled);
}

} // namespace core
