#include "core/recording.h"

#include <string>

#include "core/host.h"
#include "core/keypad.h"

namespace core {
namespace {

using Kind = RecordedTail::Kind;

// The two exchanges that push a pasted number typed by its keys and leave the stack as
// it was: a paste enters its value at once, typed keys only when a command finishes them.
constexpr std::string_view kPastedNumberFinisher = "<x-y><x-y>";

bool Append(Calculator& calc, std::string_view text, AppendKind kind, WhenFull when_full) {
    bool written = calc.recorder->Append(text, kind);
    if (!written && when_full == WhenFull::Beep) {
        calc.host->Beep();
    }
    return written;
}

// Makes the provisional text part of the program: what follows it is written after it.
void CommitTail(Calculator& calc) {
    RecordedTail& tail = calc.recorded;
    if (tail.kind == Kind::Entry && calc.keypad.EntryActive) {
        tail.entry_start = calc.keypad.EntryLength; // the number's keys so far stay
    }
    calc.recorder->Commit();
    tail.kind = Kind::None;
}

void Written(Calculator& calc, Kind kind) {
    calc.recorded.kind = kind;
    calc.recorded.at = calc.recorder->CommittedLength();
}

} // namespace

bool IsRecording(Calculator& calc) {
    return calc.recorder != nullptr && calc.recorder->RecordingOn();
}

void SyncRecording(Calculator& calc) {
    if (!IsRecording(calc)) {
        return;
    }
    RecordedTail& tail = calc.recorded;
    std::size_t committed = calc.recorder->CommittedLength();
    std::size_t changes = calc.recorder->OutsideChanges();
    if (committed == tail.at && changes == tail.outside_changes) {
        return;
    }
    tail.kind = Kind::None;
    tail.at = committed;
    tail.outside_changes = changes;
    // Recording began, or a function key's token or the dialog's editing ended the program
    // where it stands: a number being typed goes on from there, its keys so far not
    // written again, so that the program replays what was keyed after that moment.
    tail.entry_start = calc.keypad.EntryActive ? calc.keypad.EntryLength : 0;
}

void RecordEntry(Calculator& calc) {
    if (!IsRecording(calc)) {
        return;
    }
    SyncRecording(calc);
    if (calc.recorded.kind != Kind::Entry) {
        CommitTail(calc);
    }
    const KeypadState& k = calc.keypad;
    if (calc.recorded.entry_start >= k.EntryLength) {
        // A further leading zero after a token or after a number the stack refused: the
        // entry keeps its one "0", but the key may have pushed the pending operator, so it
        // is written itself, and the keys that go on with the number keep it (a point
        // pushes no operator in its place).
        calc.recorded.entry_start = 0;
    }
    std::string_view keys(k.EntryBuffer + calc.recorded.entry_start,
                          k.EntryLength - calc.recorded.entry_start);
    Append(calc, keys, AppendKind::Provisional, WhenFull::Beep);
    Written(calc, Kind::Entry);
}

void RecordOperatorKey(Calculator& calc, char op) {
    if (!IsRecording(calc)) {
        return;
    }
    SyncRecording(calc);
    Kind kind = calc.recorded.kind;
    // A second operator key takes the place of the first; a pasted number is finished by
    // the operator key itself.
    if (kind != Kind::Operator && kind != Kind::PastedNumber) {
        CommitTail(calc);
    }
    const char text[] = {' ', op, ' '};
    Append(calc, std::string_view(text, 3), AppendKind::Provisional, WhenFull::Beep);
    Written(calc, Kind::Operator);
}

void RecordOpenParenthesis(Calculator& calc) {
    if (!IsRecording(calc)) {
        return;
    }
    SyncRecording(calc);
    Kind kind = calc.recorded.kind;
    if (kind == Kind::PastedNumber) {
        RecordCommand(calc, " ( ", WhenFull::Silent, Finishes::Yes);
        return;
    }
    // After an operator key its text and "( " together spell " %c ( ".
    RecordCommand(calc, kind == Kind::Operator ? "( " : " ( ", WhenFull::Silent, Finishes::No);
}

void RecordCommand(Calculator& calc, std::string_view text, WhenFull when_full, Finishes finishes) {
    if (!IsRecording(calc)) {
        return;
    }
    SyncRecording(calc);
    if (!(calc.recorded.kind == Kind::PastedNumber && finishes == Finishes::Yes)) {
        CommitTail(calc);
    }
    Append(calc, text, AppendKind::Committing, when_full);
    Written(calc, Kind::None);
}

void RecordCommit(Calculator& calc) {
    if (!IsRecording(calc)) {
        return;
    }
    SyncRecording(calc);
    CommitTail(calc);
    Written(calc, Kind::None);
}

void RecordDiscardedEntry(Calculator& calc) {
    if (!IsRecording(calc)) {
        return;
    }
    SyncRecording(calc);
    if (calc.recorded.kind == Kind::Entry) {
        calc.recorder->Append(
            {}, AppendKind::Provisional); // the program ends at the committed length again
        Written(calc, Kind::None);
    }
}

void RecordPastedNumber(Calculator& calc, std::string_view keys, bool negative) {
    if (!IsRecording(calc)) {
        return;
    }
    SyncRecording(calc);
    if (calc.recorded.kind == Kind::Entry) {
        RecordDiscardedEntry(calc);
    } else {
        CommitTail(calc);
    }
    if (negative) {
        // The keypad types no negative number: the sign key changes the typed one.
        Append(calc, std::string(keys) + "<+/->", AppendKind::Committing, WhenFull::Silent);
        Written(calc, Kind::None);
        return;
    }
    // Written whole or not at all: the finisher must fit beside the keys.
    if (!Append(calc, std::string(keys) + std::string(kPastedNumberFinisher),
                AppendKind::Provisional, WhenFull::Silent)) {
        Written(calc, Kind::None);
        return;
    }
    Append(calc, keys, AppendKind::Committing, WhenFull::Silent);
    Append(calc, kPastedNumberFinisher, AppendKind::Provisional, WhenFull::Silent);
    Written(calc, Kind::PastedNumber);
}

} // namespace core
