// Copy and paste of the current value as clipboard text.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/eval_stack.h"
#include "core/host.h"
#include "core/keypad.h"
#include "core/keypad_commands.h"
#include "core/keypad_procedures.h"
#include "core/number_text.h"

namespace core {
namespace {

constexpr std::size_t kMaxPastedText = 100;
constexpr std::size_t kMaxProgram = 128;

// The keys that type a pasted value: the digits and point of its caption text without
// trailing zeros (and without a bare trailing point); its sign is the recorder's.
std::string PastedValueKeys(std::string_view caption) {
    if (!caption.empty() && caption.front() == '-') {
        caption.remove_prefix(1);
    }
    std::string text(caption);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    if (text.empty()) {
        text.push_back('0');
    }
    return text;
}

void RecordPastedValue(Calculator& calc, double value, bool taken) {
    if (!IsRecording(calc)) {
        return;
    }
    // A value the stack did not take changed only the display, which no key can show;
    // a value that is not finite has no keys.
    if (!taken || !std::isfinite(value)) {
        RecordDiscardedEntry(calc);
        return;
    }
    std::string caption = FormatWithCaption(calc.caption_format, value);
    if (caption.find('e') != std::string::npos) {
        RecordDiscardedEntry(calc);
        MessageBoxRequest request;
        request.text = "Number too large or small for use in program string, ignoring";
        request.icon = MessageIcon::Stop;
        request.task_modal = true;
        calc.host->ShowMessageBox(request);
        return;
    }
    std::size_t shown = FormatValue(calc.format, *calc.stack, value).length;
    if (shown + calc.recorder->CommittedLength() > kMaxProgram) {
        RecordDiscardedEntry(calc);
        return;
    }
    if (std::fabs(value) < 1.0) {
        // The keypad counts the leading "0" of such a number as one of its digits, so the
        // text may carry one figure fewer than the caption, or playback would refuse the last.
        char fixed_format[16];
        std::snprintf(fixed_format, sizeof fixed_format, "%%.%df", calc.keypad.DigitLimit - 1);
        caption = FormatDoubleText(fixed_format, value);
    }
    RecordPastedNumber(calc, PastedValueKeys(caption), std::signbit(value));
}

} // namespace

void CopyCommand(Calculator& calc) {
    const KeypadState& k = calc.keypad;
    double value = k.EntryActive ? ParseDouble(std::string_view(k.EntryBuffer, k.EntryLength))
                                 : CurrentValue(*calc.stack);
    calc.host->ClipboardSetText(FormatWithCaption(calc.caption_format, value));
}

void PasteCommand(Calculator& calc) {
    std::string text;
    if (!calc.host->ClipboardGetText(kMaxPastedText, text)) {
        return; // no text on the clipboard: nothing to paste
    }
    PushPendingOperator(calc);
    double value = ParseDouble(text);
    bool taken = PushValue(*calc.stack, value);
    ShowText(calc, FormatValue(calc.format, *calc.stack, value));
    ResetEntry(calc);
    RecordPastedValue(calc, value, taken);
    LockPrecisionMenu(calc);
}

} // namespace core
