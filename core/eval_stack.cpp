/*
 * Keeps a calculation as alternating operands and operators in one byte block and does the
 * arithmetic on its top end. ExpectsValue says which kind comes next, and the push and pop
 * functions flip it and refuse a call out of turn. Reducing, swapping and percent all take the
 * topmost triple off with PopTriple and push their result back. Nothing here weighs one operator
 * against another, so the caller decides when to reduce.
 */
#include "core/eval_stack.h"

#include <cstdlib>
#include <cstring>

#include "core/host.h"

namespace core {
namespace {

constexpr int kBlockStep = 1024;
constexpr int kMaxBlockSize = 65535; // BlockSize is 16 bits
// PushOperator does no size check of its own and relies on PushValue having kept this extra byte
// free.
constexpr int kOperandHeadroom = 9;  // one operand and the operator after it
constexpr std::uint16_t kOperandBytes = 8;

void Beep(const EvalStack& stack) {
    if (stack.host != nullptr) {
        stack.host->Beep();
    }
}

// Grows the block by one step. On failure the user is told, and the block stays as it was.
bool GrowBlock(EvalStack& stack) {
    // Computed as int, so the sum cannot wrap at 16 bits. After 63 steps the size is 64512, and
    // the next would be 65536, which is refused.
    int new_size = stack.BlockSize + kBlockStep;
    void* grown = nullptr;
    if (new_size <= kMaxBlockSize) {
        // The result goes to a separate pointer because a failed realloc leaves the old block
        // valid and still owned by the stack.
        grown = std::realloc(stack.block, static_cast<std::size_t>(new_size));
    }
    if (grown == nullptr) {
        if (stack.host != nullptr) {
            MessageBoxRequest request;
            request.text = "Unable to continue\n";
            stack.host->ShowMessageBox(request);
        }
        return false;
    }
    stack.block = static_cast<unsigned char*>(grown);
    stack.BlockSize = static_cast<std::uint16_t>(new_size);
    return true;
}

// Operands lie at offsets such as 9 and 18, which are not aligned for a double, so the bytes are
// copied out.
double ReadOperand(const EvalStack& stack, std::uint16_t at) {
    double value;
    std::memcpy(&value, stack.block + at, sizeof value);
    return value;
}

// The result of an operator the keypad pushes that is no arithmetic one (")", "=", "%"
// left behind by those keys): the right operand, so a number typed after "=" starts anew.
double Compute(double left, char op, double right) {
    switch (op) {
    case '*':
        return left * right;
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '/':
        return left / right;
    default:
        return right;
    }
}

} // namespace

bool CreateEvalStack(EvalStack& stack) {
    stack.block = static_cast<unsigned char*>(std::malloc(kBlockStep));
    stack.BlockSize = stack.block != nullptr ? kBlockStep : 0;
    stack.Top = 0;
    stack.ExpectsValue = 1;
    return stack.block != nullptr;
}

// A null block with size 0 remains usable: the next PushValue grows it from nothing, since realloc
// of null allocates.
void ReleaseEvalStack(EvalStack& stack) {
    std::free(stack.block);
    stack.block = nullptr;
    stack.BlockSize = 0;
    stack.Top = 0;
    stack.ExpectsValue = 1;
}

bool PushValue(EvalStack& stack, double value) {
    // 113 operand and operator pairs fill 1017 bytes, so the next operand needs 1026 and grows the
    // first block of 1024.
    if (stack.BlockSize < stack.Top + kOperandHeadroom && !GrowBlock(stack)) {
        return false;
    }
    if (stack.ExpectsValue == 0) {
        return false;
    }
    std::memcpy(stack.block + stack.Top, &value, sizeof value);
    stack.Top = static_cast<std::uint16_t>(stack.Top + kOperandBytes);
    stack.ExpectsValue = 0;
    return true;
}

bool PushOperator(EvalStack& stack, char op) {
    if (stack.ExpectsValue == 1) {
        return false;
    }
    stack.block[stack.Top] = static_cast<unsigned char>(op);
    stack.Top = static_cast<std::uint16_t>(stack.Top + 1);
    stack.ExpectsValue = 1;
    return true;
}

bool PopValue(EvalStack& stack, double& value) {
    if (stack.Top < kOperandBytes || stack.ExpectsValue == 1) {
        return false;
    }
    stack.Top = static_cast<std::uint16_t>(stack.Top - kOperandBytes);
    value = ReadOperand(stack, stack.Top);
    stack.ExpectsValue = 1;
    return true;
}

bool PopOperator(EvalStack& stack, char& op) {
    if (stack.Top == 0 || stack.ExpectsValue == 0) {
        return false;
    }
    stack.Top = static_cast<std::uint16_t>(stack.Top - 1);
    op = static_cast<char>(stack.block[stack.Top]);
    stack.ExpectsValue = 0;
    return true;
}

// On success the stack expects an operand again, and the caller must push something back. "2 + 3"
// gives 2, '+', 3; a trailing "5 +" gives 5 on both sides, so reducing it yields 10. With a lone
// operand or an empty stack, Ok stays 0 and the stack is as before.
OperationTriple PopTriple(EvalStack& stack) {
    OperationTriple triple;
    if (stack.ExpectsValue == 0) {
        PopValue(stack, triple.Right);
        if (!PopOperator(stack, triple.Operator)) {
            // The operand was already taken off when no operator was found under it, so it is put
            // back.
            PushValue(stack, triple.Right);
            triple.Operator = 0;
            return triple;
        }
        PopValue(stack, triple.Left);
        triple.Ok = 1;
        return triple;
    }
    if (stack.Top <= kOperandBytes) {
        return triple;
    }
    PopOperator(stack, triple.Operator);
    PopValue(stack, triple.Left);
    triple.Right = triple.Left;
    triple.Ok = 1;
    return triple;
}

bool ReduceOnce(EvalStack& stack) {
    if (stack.Top <= kOperandBytes) {
        return false;
    }
    OperationTriple triple = PopTriple(stack);
    if (!triple.Ok) {
        return false;
    }
    // The result goes where Left stood, so the block never has to grow here.
    PushValue(stack, Compute(triple.Left, triple.Operator, triple.Right));
    return true;
}

// "2 - 5" becomes "5 - 2". Without a triple the stack is left alone and no beep sounds.
void SwapOperands(EvalStack& stack) {
    OperationTriple triple = PopTriple(stack);
    if (triple.Ok) {
        PushValue(stack, triple.Right);
        PushOperator(stack, triple.Operator);
        PushValue(stack, triple.Left);
    }
}

void Reciprocal(EvalStack& stack) {
    double value;
    if (PopValue(stack, value)) {
        PushValue(stack, 1.0 / value);
    } else {
        Beep(stack);
    }
}

// Turns the right operand into that percentage of the left and leaves the operator pending: "200 +
// 10" becomes "200 + 20", which a later reduction makes 220.
bool ApplyPercent(EvalStack& stack) {
    OperationTriple triple = PopTriple(stack);
    if (!triple.Ok) {
        Beep(stack);
        return false;
    }
    PushValue(stack, triple.Left);
    PushOperator(stack, triple.Operator);
    PushValue(stack, (0.01 * triple.Left) * triple.Right);
    return true;
}

double CurrentValue(const EvalStack& stack) {
    if (stack.Top < kOperandBytes) {
        return 0.0;
    }
    if (stack.ExpectsValue == 0) {
        return ReadOperand(stack, static_cast<std::uint16_t>(stack.Top - kOperandBytes));
    }
    // An operator is on top, so its one byte is skipped to reach the operand before it.
    return ReadOperand(stack, static_cast<std::uint16_t>(stack.Top - kOperandBytes - 1));
}

bool TopIsValue(const EvalStack& stack) {
    return stack.ExpectsValue == 0;
}

// With an operator on top the pop is refused, and the value becomes the new right operand: "5 +"
// given 3 becomes "5 + 3".
void ReplaceTop(EvalStack& stack, double value) {
    double ignored;
    PopValue(stack, ignored);
    PushValue(stack, value);
}

// Keeps the block and its size, so later pushes reuse the memory.
void Clear(EvalStack& stack) {
    stack.Top = 0;
    stack.ExpectsValue = 1;
}

} // namespace core
