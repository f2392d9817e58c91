// The paper strip: a line for every number the keypad commits, with the key that committed
// it, a marked line for every result, and the other keys by name, as a printing desk
// calculator prints them. It only watches: the keypad behaves the same with or without it.
// The newest kStripLineLimit lines are kept, in a ring of fixed-size lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands.h"
#include "core/display_format.h"

namespace core {

inline constexpr std::size_t kStripLineLimit = 100'000;
// The widest value the display shows without its padding ("-1.23456789012345e-308" and
// the like); values are right-aligned in a column this wide, keys follow after two blanks.
inline constexpr std::size_t kStripValueColumn = 22;

struct StripLine {
    char value[26];
    char key[66]; // "Fn11 " and a name of 15 UTF-8 characters fit
    std::uint8_t value_length = 0;
    std::uint8_t key_length = 0;
    std::string_view Value() const { return {value, value_length}; }
    std::string_view Key() const { return {key, key_length}; }
};

struct PaperStrip {
    std::vector<StripLine> lines; // grows to line_limit, then a ring whose oldest is `oldest`
    std::size_t oldest = 0;
    std::size_t line_limit = kStripLineLimit;
    std::uint64_t lines_added = 0; // lines added since the strip was last cleared

    // What the command being watched has shown so far.
    DisplayText shown;     // item 0's latest text
    DisplayText committed; // the number it committed
    DisplayText result;    // the result it showed (with a history copy)
    bool shown_seen = false;
    bool committed_seen = false;
    bool result_seen = false;
};

void ClearStrip(PaperStrip& strip);
std::size_t StripSize(const PaperStrip& strip);
// index 0 is the oldest line kept.
const StripLine& StripLineAt(const PaperStrip& strip, std::size_t index);
// value (display padding dropped, at most 26 characters) and key (at most 66 bytes).
void AddStripLine(PaperStrip& strip, std::string_view value, std::string_view key);

// One line as shown and printed: the value right-aligned in its column, two blanks, the key.
std::string StripLineText(const StripLine& line);
// All the lines kept, the oldest first, each ended by a newline.
std::string StripText(const PaperStrip& strip);

// The keypad's side: a command's watch starts, the texts it shows are seen, and once it
// has run its lines are written.
void StartStripWatch(PaperStrip& strip);
void SeeShown(PaperStrip& strip, const DisplayText& text);
void SeeCommitted(PaperStrip& strip); // the latest text shown is a committed number
void SeeResult(PaperStrip& strip, const DisplayText& text);
void WriteStripLines(PaperStrip& strip, CalcCommand command, std::uint16_t notification);

// A function key's run opens with a line of its key and name ("Fn1 Double").
void WriteKeyRunLine(PaperStrip& strip, int key_number, std::string_view name);

} // namespace core
