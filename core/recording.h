// Recording: what each keypad command writes into the program being programmed, so that
// playing the program from the state recording started in runs the same commands. The
// program's text after the committed length is provisional, and is one of three things:
// the keys of the number being typed (rewritten as it grows), the last operator key
// (replaced by a next operator key), or the two exchanges that finish a pasted number
// (replaced by a next command that finishes the number itself). Everything else is
// committed as it is written. Nothing happens unless a key is being programmed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace core {

struct Calculator;

// The core's side of the program being recorded.
struct RecordedTail {
    enum class Kind : std::uint8_t { None, Entry, Operator, PastedNumber };
    Kind kind = Kind::None;
    // The committed length as the core last saw it: when the recorder's differs, the
    // program was committed or replaced outside the core (a function key's token, the
    // dialog's editing), and the provisional text is no longer the core's.
    std::size_t at = 0;
    std::size_t outside_changes = 0; // the recorder's count as the core last saw it
    // EntryBuffer characters before this one are not written again: already in the
    // program before a token typed in the middle of the number, or the "0" the keypad
    // puts before a number begun with the point, which no key typed.
    std::uint16_t entry_start = 0;
};

bool IsRecording(Calculator& calc);
enum class WhenFull { Silent, Beep };
enum class Finishes { No, Yes }; // the command begins by finishing the number being typed

// Takes note of changes made to the program outside the core; digits and the point run it
// before they change the entry. A number being typed then is not written again: the
// program holds only the keys typed since, which replay it from the state it started in.
void SyncRecording(Calculator& calc);
// A digit or the point: the keys of the number being typed that the program lacks.
void RecordEntry(Calculator& calc);
// "+", "-", "*", "/": " %c ", provisional.
void RecordOperatorKey(Calculator& calc, char op);
// "(": " ( ", or "( " after the operator key it follows.
void RecordOpenParenthesis(Calculator& calc);
// A command's own text (a token, or " %c " for ")", "=" and "%"), committed.
void RecordCommand(Calculator& calc, std::string_view text, WhenFull when_full, Finishes finishes);
// The number being typed is finished, or a pending operator pushed: its text stays.
void RecordCommit(Calculator& calc);
// Clear entry, and a paste, discard the number being typed: its provisional keys go.
void RecordDiscardedEntry(Calculator& calc);
// A pasted value the stack took, as the keys that type it: then "<+/->" when negative,
// else the two exchanges that push it at once as the paste did.
void RecordPastedNumber(Calculator& calc, std::string_view keys, bool negative);

} // namespace core
