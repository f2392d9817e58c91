// The display tape as text: the lines of a saved or copied tape, and the kept tape's file,
// which puts a tape back at the next start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The kept tape holds at most this many items, the newest.
inline constexpr std::size_t kKeptTapeLimit = 10000;

enum class TapeFormat { Text, Csv };

// A tape item as the display shows it, without the blanks that pad it on the left.
std::string_view TapeItemShown(std::string_view item);

// Csv for a file name ending in ".csv" in any case, Text otherwise.
TapeFormat TapeFormatOfName(std::string_view path);

// A saved tape: the items (newest first, as the tape lists them below the display) oldest
// first, one a line. Text: the value as the display shows it, without its padding. Csv:
// one column, the value as a number with a point (1.5e-005 for 1.5 -005), a text that is
// no number ("ERROR.") as it is.
std::string SavedTapeText(const std::vector<std::string>& items, TapeFormat format);

// The kept tape's file: the first kKeptTapeLimit items as shown, newest first, one a line.
std::string KeptTapeText(const std::vector<std::string>& items);

// A kept tape's file read in place: bytes keep only its items, newest first, each ended by
// a line end. A line that is no display text (damaged, or written by hand) is left out and
// reading goes on; it stops after kKeptTapeLimit items. Answers the number of items.
std::size_t ReadKeptTapeText(std::string& bytes);

// Whether a file's bytes read as a kept tape: empty, or with a line that is a display
// text. Anything else is some other file, which the kept tape must never replace.
bool ReadsAsKeptTape(std::string_view bytes);

// True when the text is one the display tape can show: blanks, a number (or "ERROR.", or an
// infinity or not-a-number in currency mode) and an exponent field.
bool IsTapeItemText(std::string_view text);

// QUORVANE.TAP in the settings file's folder; empty when there is no settings file.
std::string KeptTapePath(const std::string& settings_path);

} // namespace shell
