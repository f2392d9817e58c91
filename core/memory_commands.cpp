// The two memories and their recall buttons' captions.
#include "core/eval_stack.h"
#include "core/host.h"
#include "core/keypad.h"
#include "core/keypad_commands.h"
#include "core/keypad_procedures.h"

namespace core {
namespace {

// Returns a reference so that callers can write through it; an index other than 1 selects the
// second memory.
double& MemoryValue(Calculator& calc, int memory) {
    return memory == 1 ? calc.memories.Memory1 : calc.memories.Memory2;
}

const char* Token(int memory, char kind) {
    switch (kind) {
    case 'C':
        return memory == 1 ? "<M1C>" : "<M2C>";
    case '+':
        return memory == 1 ? "<M1+>" : "<M2+>";
    default:
        return memory == 1 ? "<M1R>" : "<M2R>";
    }
}

} // namespace

void CaptionMemoryButton(Calculator& calc, int memory) {
    double value = MemoryValue(calc, memory);
    int button = memory == 1 ? kCmdMemory1Recall : kCmdMemory2Recall;
    // A memory holding 0 gets the same caption as a cleared one, for instance after adding 5 and
    // then -5.
    if (value != 0.0) {
        calc.host->SetButtonCaption(button, FormatWithCaption(calc.caption_format, value));
    } else {
        calc.host->SetButtonCaption(button, memory == 1 ? "&Mem 1 Recall" : "&Mem 2 Recall");
    }
}

void MemoryClearCommand(Calculator& calc, int memory) {
    MemoryValue(calc, memory) = 0.0;
    CaptionMemoryButton(calc, memory);
    RecordCommand(calc, Token(memory, 'C'), WhenFull::Silent, Finishes::No);
}

void MemoryAddCommand(Calculator& calc, int memory) {
    // A number still being typed goes to the stack first, so that the sum can take it: with 10 in
    // memory, typing 5 and adding leaves 15.
    if (calc.keypad.EntryActive) {
        FinishEntry(calc);
    }
    MemoryValue(calc, memory) += CurrentValue(*calc.stack);
    CaptionMemoryButton(calc, memory);
    RecordCommand(calc, Token(memory, '+'), WhenFull::Silent, Finishes::Yes);
}

void MemoryRecallCommand(Calculator& calc, int memory) {
    ResetEntry(calc); // a number being typed is discarded, not pushed
    // The operator has to reach the stack before the recalled value: after 6 and multiply,
    // recalling 7 pushes the operator and then 7, as if 7 had been typed.
    PushPendingOperator(calc);
    PushValue(*calc.stack, MemoryValue(calc, memory));
    ShowCurrent(calc);
    LockPrecisionMenu(calc);
    RecordCommand(calc, Token(memory, 'R'), WhenFull::Silent, Finishes::No);
}

} // namespace core
