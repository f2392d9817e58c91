// The program's one EvalStack: made during static initialisation, before main runs, with
// the floating-point signal handler, and freed by an exit handler.
#include <csignal>
#include <cstdlib>

#include "core/eval_stack.h"

namespace core {
namespace {

EvalStack program_stack;

void ReleaseProgramStack() {
    ReleaseEvalStack(program_stack);
}

int CreateProgramStack() {
    CreateEvalStack(program_stack);
    std::signal(SIGFPE, OnFloatingPointError);
    std::atexit(ReleaseProgramStack);
    return 1;
}

[[maybe_unused]] const int program_stack_created = CreateProgramStack();

} // namespace

EvalStack& TheEvalStack() {
    return program_stack;
}

// Floating-point traps are never switched on, so arithmetic delivers infinities and this
// runs only for a signal raised on purpose; it leaves the emptied stack to the operation.
extern "C" void OnFloatingPointError(int signal_number) {
    std::signal(signal_number, OnFloatingPointError);
    Clear(program_stack);
}

} // namespace core
