// Display texts of values and of the number being typed, right-aligned with leading blanks
// in a field of DisplayWidth characters, and their reading back.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

struct EvalStack;

inline constexpr int kCurrencyPrecision = 2;

struct DisplayFormat {
    std::uint16_t PrecisionMode = 8; // 8 to 15 significant figures, or 2 for currency
    char ValueFormat[8] = "%#.8g";
    char ExponentFormat[8] = "%#.8e";
    std::uint16_t DisplayWidth = 24;
};

// A display text: FormatValue writes at most 25 characters, FormatEntry at most 20.
struct DisplayText {
    char text[32];
    std::uint16_t length = 0;
    std::string_view View() const { return {text, length}; }
};

// 8..15 or 2 (currency): true. Any other n: PrecisionMode becomes 8, the rest stays, false.
bool SetPrecision(DisplayFormat& format, int n);
// A value that is not finite shows "ERROR." and empties the stack (not in currency mode).
DisplayText FormatValue(const DisplayFormat& format, EvalStack& stack, double value);
DisplayText FormatCurrent(const DisplayFormat& format, EvalStack& stack);
DisplayText FormatEntry(const DisplayFormat& format, std::string_view entry);
// Reads a display text back as the value it shows, currency mode's "inf", "-inf" and "nan"
// included; text that is no number gives 0.
double ParseDisplayText(std::string_view text);

} // namespace core
