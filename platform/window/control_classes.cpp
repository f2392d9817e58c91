// The control classes, as the controls entered them.
#include "platform/window/control_classes.h"

#include "platform/window/detail/window_make.h"

namespace platform {
namespace {

ControlClasses& Entered() {
    static ControlClasses classes;
    return classes;
}

} // namespace

void EnterControlClasses(const ControlClasses& classes) {
    Entered() = classes;
}

const ClassRecord* BuiltinClass(ClassKind kind) {
    return Entered().builtin ? Entered().builtin(kind) : nullptr;
}

Window* MakeControl(Window* parent, ControlKind kind, std::uint16_t id, const char* text,
                    std::uint32_t style, QRect place, std::uint16_t icon) {
    return Entered().make ? Entered().make(parent, kind, id, text, style, place, icon) : nullptr;
}

} // namespace platform
