// The keypad commands, one function each; ExecuteKeypadCommand dispatches to them.
#pragma once

#include <cstdint>

namespace core {

struct Calculator;

// Number entry.
void DigitCommand(Calculator& calc, char digit);
void PointCommand(Calculator& calc);

// Arithmetic.
void OperatorCommand(Calculator& calc, char op);
void OpenParenthesisCommand(Calculator& calc);
void CloseOrEqualsCommand(Calculator& calc, char key); // ")" or "="
void PercentCommand(Calculator& calc);
void ReciprocalCommand(Calculator& calc);
void ExchangeCommand(Calculator& calc);
void ChangeSignCommand(Calculator& calc);
void ClearCommand(Calculator& calc);
void ClearEntryCommand(Calculator& calc);
void OffCommand(Calculator& calc);

// Memories: index 1 or 2.
void MemoryClearCommand(Calculator& calc, int memory);
void MemoryAddCommand(Calculator& calc, int memory);
void MemoryRecallCommand(Calculator& calc, int memory);
// The recall button's caption for the memory's present value.
void CaptionMemoryButton(Calculator& calc, int memory);

// Clipboard.
void CopyCommand(Calculator& calc);
void PasteCommand(Calculator& calc);

// The display tape's own command.
void DisplayTapeCommand(Calculator& calc, std::uint16_t notification);

} // namespace core
