// The keypad command processor: every keypad button, key-table key and played-back program
// step arrives here as one CalcCommand.
#pragma once

#include <cstdint>

#include "core/commands.h"
#include "core/display_format.h"
#include "core/paper_strip.h"
#include "core/recording.h"
#include "core/value_caption.h"

namespace core {

class Host;
class Recorder;
struct EvalStack;

struct KeypadState {
    char EntryBuffer[30] = {};              // the number being typed, terminated; at most 16 chars
    std::uint16_t EntryLength = 0;          // characters in EntryBuffer
    std::uint16_t DigitLimit = 8;           // digits are taken while EntryLength is below it
    std::uint16_t EntryActive = 0;          // a number is being typed
    std::uint16_t PointTyped = 0;           // the entry holds a point
    std::uint16_t LoneZero = 0;             // the entry is a single leading zero
    std::uint16_t OperandAfterOperator = 0; // the next operator key reduces first
    char PendingOperator = 0;               // pushed when the next operand starts; 0 = none
    std::uint16_t PrecisionMenuEnabled = 1;
};

struct Memories {
    double Memory1 = 0.0;
    double Memory2 = 0.0;
};

// Everything the calculation core keeps for the keypad window, and what it reaches.
struct Calculator {
    KeypadState keypad;
    Memories memories;
    DisplayFormat format;              // the precision and its display formats
    ValueCaptionFormat caption_format; // rebuilt by ApplyCoreConfiguration
    EvalStack* stack = nullptr;
    Host* host = nullptr;
    Recorder* recorder = nullptr; // none: never recording
    RecordedTail recorded;        // what the program being recorded holds provisionally
    PaperStrip* strip = nullptr;  // none: no strip watches the keypad
};

// The state as the keypad window's creation leaves it, for the precision setting (the
// memories are kept; SetPrecision is run so the digit limit follows the setting). The
// stack's beeps and messages go to the same host from then on.
void StartCalculator(Calculator& calc, Host& host, Recorder* recorder, EvalStack& stack,
                     int precision);

// Runs one keypad command; notification is the control's notification code (0 for buttons,
// 1 for key tables; the display tape's own are 1 and 4). Answers true when the command is
// a keypad command, false when it is not (nothing done).
bool ExecuteKeypadCommand(Calculator& calc, CalcCommand command, std::uint16_t notification);

// The core's part of applying a configuration, in order: ValueCaptionFormat rebuilt from the
// precision, SetPrecision, nonzero memories re-captioned, display item 0 refreshed with
// FormatCurrent and selected. False (with SetPrecision's fallback to 8) for an invalid precision.
bool ApplyCoreConfiguration(Calculator& calc, int precision);

// Menu initialisation: Paste is enabled when the clipboard holds text and no number is
// being typed, greyed otherwise.
void UpdatePasteAvailability(Calculator& calc);

} // namespace core
