// The one stack of operands (8-byte doubles) and operator characters (1 byte), alternating
// from an operand upwards, packed in one growable byte block. All arithmetic happens here.
#pragma once

#include <cstdint>

namespace core {

class Host;

struct EvalStack {
    unsigned char* block = nullptr; // the stack's bytes; only the operations below touch them
    std::uint16_t BlockSize = 0;    // 1024 at creation, grown in steps of 1024, never past 65535
    std::uint16_t Top = 0;          // bytes in use from the start of the block
    std::uint16_t ExpectsValue = 1; // 1: the next push must be an operand
    Host* host = nullptr;           // beeps and the growth-failure message go here; none: silent
};

struct OperationTriple {
    double Left = 0.0;
    char Operator = 0;
    double Right = 0.0;
    std::uint16_t Ok = 0;
};

// The program's one stack, created during static initialisation (before main) together
// with the SIGFPE handler and the exit handler that frees it.
EvalStack& TheEvalStack();

// Creation and release of a stack (the program's own stack uses these too).
// CreateEvalStack answers false when the first block cannot be allocated.
bool CreateEvalStack(EvalStack& stack);
void ReleaseEvalStack(EvalStack& stack);

// Pushes an operand. The block grows first when fewer than 9 bytes are free above Top; when
// it cannot grow (the 16-bit size would pass 65535, or no memory), "Unable to continue\n" is
// shown and the push is refused (false), the stack staying whole and usable; refused also
// when an operator is expected. The other pushes and pops answer true when done.
bool PushValue(EvalStack& stack, double value);
bool PushOperator(EvalStack& stack, char op);
bool PopValue(EvalStack& stack, double& value);
bool PopOperator(EvalStack& stack, char& op);
// Takes Left, Operator, Right off the top; a trailing operator gives its operand as both.
OperationTriple PopTriple(EvalStack& stack);
// Reduces the topmost triple to one operand: true if one was reduced.
bool ReduceOnce(EvalStack& stack);
void SwapOperands(EvalStack& stack);
void Reciprocal(EvalStack& stack);  // beeps when the top is not an operand
bool ApplyPercent(EvalStack& stack); // beeps and answers false when there is no triple
double CurrentValue(const EvalStack& stack);
bool TopIsValue(const EvalStack& stack);
void ReplaceTop(EvalStack& stack, double value);
void Clear(EvalStack& stack);

// The SIGFPE handler: installs itself again and empties the program's stack.
extern "C" void OnFloatingPointError(int signal_number);

} // namespace core
