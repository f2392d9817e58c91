// Picking an earlier value from the display tape makes it the current operand again.
#include "core/eval_stack.h"
#include "core/host.h"
#include "core/keypad.h"
#include "core/keypad_commands.h"

namespace core {

void DisplayTapeCommand(Calculator& calc, std::uint16_t notification) {
    switch (notification) {
    case kNotifySelectionChange: {
        if (!TopIsValue(*calc.stack)) {
            return; // the list shows the picked text; the current value stays
        }
        int index = calc.host->TapeSelection();
        if (index < 0) {
            return;
        }
        ReplaceTop(*calc.stack, ParseDisplayText(calc.host->TapeItemText(index)));
        DisplayText shown = FormatCurrent(calc.format, *calc.stack);
        calc.host->TapeInsert(0, shown.View());
        calc.host->TapeSelect(0);
        if (calc.strip != nullptr) {
            SeeShown(*calc.strip, shown);
        }
        return;
    }
    case kNotifyKillFocus:
        if (calc.host->TapeIsDropped()) {
            calc.host->TapeCloseDropDown();
        }
        return;
    default:
        return;
    }
}

} // namespace core
