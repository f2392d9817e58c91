/*
 * Checks that a program recorded from key presses replays to the same result as the presses
 * themselves. RunStream draws a precision, programs for the other function keys and some opening
 * keys from a Chooser, saves that start state, and then records further steps into Fn1. After each
 * step the program so far is played from the start state and compared with the live state, both in
 * what the user sees and in the hidden state. Live run and replay share one session, so Save and
 * Restore must bracket each replay. The report gathers the whole stream as a command line and key
 * script, followed by the two results when they differ.
 */
#include "tests/programs/replay_check.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "core/commands.h"
#include "core/eval_stack.h"
#include "programs/program_key.h"
#include "programs/recorder.h"
#include "tools/keys_session.h"

namespace replay_check {
namespace {

using core::CalcCommand;

// Programs are recorded until they reach this length: the longest text one command
// writes (a paste: its display text must fit beside the program) always fits after it.
constexpr std::size_t kRecordUpTo = programs::kProgramLimit - 32;

// One drawn key press in two forms: command is what the session runs, script is the same press as
// text, used in the report and as the text of stored programs. The clip has to be put on the
// host's clipboard before the command runs.
struct Step {
    CalcCommand command = 0;
    std::string clip; // a paste's clipboard text
    std::string script;
};

const char* const kTokens[] = {"<M1R>", "<M1+>", "<M1C>", "<M2R>", "<M2+>",
                               "<M2C>", "<+/->", "<1/x>", "<CLR>", "<x-y>"};
// Runs parallel to kTokens: the command at an index must be the one its token stands for, and
// kTokenKinds must equal the length of both, or the script would tell of other keys than were
// pressed.
const CalcCommand kTokenCommands[] = {core::kCmdMemory1Recall, core::kCmdMemory1Add,
                                      core::kCmdMemory1Clear,  core::kCmdMemory2Recall,
                                      core::kCmdMemory2Add,    core::kCmdMemory2Clear,
                                      core::kCmdChangeSign,    core::kCmdReciprocal,
                                      core::kCmdClear,         core::kCmdExchange};
constexpr int kTokenKinds = 10;
// The ten digits must come first and the total must stay 19, because ChooseStep draws an index
// below 10 to get a digit and one below 19 to get any character.
const char kCharacters[] = "0123456789.+-*/()=%";

// Makes clipboard text that may or may not read as a number. One draw in four takes a fixed odd
// word; otherwise blanks, sign, digits, point, exponent and trailing junk are put together, each
// of them optional, as in "  -12.5e3x1". Empty text and a bare sign or point can come out as well.
std::string PasteText(Chooser& chooser) {
    static const char* const kWords[] = {"inf",     "nan", "nanny", "Info: 42", "0x1A", "",
                                         "  42abc", "abc", "-0",    "1e999",    "nano"};
    if (chooser.Choose(4) == 0) {
        return kWords[chooser.Choose(static_cast<int>(std::size(kWords)))];
    }
    std::string text(static_cast<std::size_t>(chooser.Choose(3)), ' ');
    int sign = chooser.Choose(5);
    if (sign == 0) {
        text += '-';
    } else if (sign == 1) {
        text += '+';
    }
    // Up to eight digits before the point, and up to eight more after it, so a number can have
    // more figures than the keypad takes.
    for (int n = chooser.Choose(9); n > 0; --n) {
        text += static_cast<char>('0' + chooser.Choose(10));
    }
    if (chooser.Choose(2)) {
        text += '.';
        for (int n = chooser.Choose(9); n > 0; --n) {
            text += static_cast<char>('0' + chooser.Choose(10));
        }
    }
    if (chooser.Choose(4) == 0) {
        text += chooser.Choose(2) ? "e" : "E";
        text += static_cast<char>('0' + chooser.Choose(10));
    }
    if (chooser.Choose(4) == 0) {
        text += "x1";
    }
    return text;
}

Step ChooseStep(Chooser& chooser, bool for_program) {
    Step step;
    // Command characters most of all; in a stored program no CE and no paste.
    int kind = chooser.Choose(for_program ? 14 : 16);
    if (kind <= 9) {
        // The first draw favours digits: one outcome gives a digit for certain, the other any of
        // the 19 characters, so that longer numbers come up often.
        int at = chooser.Choose(2) ? chooser.Choose(10) : chooser.Choose(19);
        step.command = static_cast<CalcCommand>(kCharacters[at]);
        step.script = std::string(1, kCharacters[at]);
    } else if (kind <= 11) {
        int at = chooser.Choose(kTokenKinds);
        step.command = kTokenCommands[at];
        step.script = kTokens[at];
    } else if (kind <= 13) {
        // The other function keys (a stored program names only keys after its own).
        int key = 2 + chooser.Choose(programs::kKeyCount - 1);
        // Relies on the function key commands being numbered in sequence. Keys run from 2 to 11;
        // Fn1 is left out because it is the key being recorded, and its replay would call itself.
        step.command = static_cast<CalcCommand>(core::kCmdFunctionKey1 + key - 1);
        step.script = "<Fn" + std::to_string(key) + ">";
    } else if (kind == 14) {
        step.command = core::kCmdClearEntry;
        step.script = "{CE}";
    } else {
        step.command = core::kCmdPaste;
        step.clip = PasteText(chooser);
        step.script = "{CLIP " + step.clip + "}{PASTE}";
    }
    return step;
}

// Short programs for Fn2 to Fn11; each calls only keys after its own, so no press runs away.
void StoreKeyPrograms(tools::KeysSession& session, Chooser& chooser, std::ostringstream& report) {
    for (int key = 2; key <= programs::kKeyCount; ++key) {
        std::string program;
        // At most six steps of at most six characters, each with perhaps a blank after it, make 42
        // characters, well inside the program limit of 128.
        for (int n = chooser.Choose(7); n > 0; --n) {
            Step step = ChooseStep(chooser, true);
            // Becomes 0 for a command that is not a function key. A call to the program's own key
            // or an earlier one is dropped, so Fn5 may call Fn6 to Fn11 and Fn11 calls none; that
            // rules out endless recursion.
            int called = programs::KeyIndexOfCommand(step.command) + 1;
            if (called != 0 && called <= key) {
                continue;
            }
            program += step.script;
            if (chooser.Choose(3) == 0) {
                program += ' ';
            }
        }
        programs::SetKeyProgram(session.stored.keys[key - 1], program.c_str());
        if (!program.empty()) {
            report << "--key " << key << "='" << program << "' ";
        }
    }
}

// Everything a command can change, and what the recording must reproduce.
struct Saved {
    core::Calculator calc;
    // The calculator reaches its stack through a pointer, so the stack's contents are kept apart
    // from calc here. Stored keys are not saved: Replay changes only Fn1 and empties it again.
    std::vector<unsigned char> stack;
    std::uint16_t expects_value = 1;
    tools::MemoryHost host;
    programs::Recorder recorder;
};

Saved Save(const tools::KeysSession& session) {
    Saved saved;
    saved.calc = session.calc;
    const core::EvalStack& stack = *session.calc.stack;
    // Only the bytes below Top are in use; whatever lies above is left over and is not kept.
    saved.stack.assign(stack.block, stack.block + stack.Top);
    saved.expects_value = stack.ExpectsValue;
    saved.host = session.host;
    saved.recorder = session.recorder;
    return saved;
}

void Restore(tools::KeysSession& session, const Saved& saved) {
    // Comes first, because the stack written to below is found through the restored calc.
    session.calc = saved.calc;
    core::EvalStack& stack = *session.calc.stack;
    if (!saved.stack.empty()) {
        std::memcpy(stack.block, saved.stack.data(), saved.stack.size()); // blocks only grow
    }
    stack.Top = static_cast<std::uint16_t>(saved.stack.size());
    stack.ExpectsValue = saved.expects_value;
    session.host = saved.host;
    session.recorder = saved.recorder;
}

// What the user sees: the display, the memories, the tape's items since the start.
struct Seen {
    std::vector<std::string> tape; // item 0 and the items added since the start
    double memory1 = 0.0;
    double memory2 = 0.0;
};

// With 5 items at the start and 7 now, items 0 to 2 are read: item 0, which is always compared,
// and the two added since.
Seen See(const tools::KeysSession& session, int start_size) {
    Seen seen;
    for (int i = 0; i <= session.host.TapeSize() - start_size; ++i) {
        seen.tape.push_back(session.host.TapeItem(i));
    }
    seen.memory1 = session.calc.memories.Memory1;
    seen.memory2 = session.calc.memories.Memory2;
    return seen;
}

// Comparing bits tells 0.0 from -0.0 and lets a NaN equal an identical NaN, where == would do the
// opposite in both cases.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Describe(const Seen& seen) {
    std::ostringstream text;
    for (const std::string& item : seen.tape) {
        text << '[' << item << ']';
    }
    text << " M1=" << seen.memory1 << " M2=" << seen.memory2;
    return text.str();
}

// The hidden state too: a difference there shows in what is seen sooner or later.
std::string StateText(const tools::KeysSession& session) {
    const core::KeypadState& k = session.calc.keypad;
    const core::EvalStack& stack = *session.calc.stack;
    std::ostringstream text;
    // The entry is cut at EntryLength so that stale characters behind it do not count as a
    // difference. The text serves both for the comparison and for the report, so a field added to
    // the state has to be added here to be checked.
    text << "entry '" << std::string(k.EntryBuffer, k.EntryLength) << "' active " << k.EntryActive
         << " point " << k.PointTyped << " lone " << k.LoneZero << " limit " << k.DigitLimit
         << " after " << k.OperandAfterOperator << " pending "
         << static_cast<int>(k.PendingOperator) << " stack";
    for (std::uint16_t i = 0; i < stack.Top; ++i) {
        text << ' ' << static_cast<int>(stack.block[i]);
    }
    text << " expects " << stack.ExpectsValue;
    return text.str();
}

// Holds what each replay needs: the one session, the state to start from, and the tape size at
// that moment, from which See tells the new items.
struct Run {
    std::unique_ptr<tools::KeysSession> session = std::make_unique<tools::KeysSession>();
    Saved start;
    int start_size = 0;
};

// Plays program as Fn1 from the start state; the session is left in the replay's state.
void Replay(Run& run, const std::string& program) {
    tools::KeysSession& session = *run.session;
    Restore(session, run.start);
    programs::SetKeyProgram(session.stored.keys[0], program.c_str());
    tools::RunCommand(session, static_cast<CalcCommand>(core::kCmdFunctionKey1));
    // Fn1 is emptied again because Restore does not bring back stored keys, and the live run goes
    // on with the same session.
    programs::SetKeyProgram(session.stored.keys[0], "");
}

bool Agree(const Seen& live, const Seen& replayed) {
    return live.tape == replayed.tape && SameBits(live.memory1, replayed.memory1) &&
           SameBits(live.memory2, replayed.memory2);
}

} // namespace

// Ends at the first difference, or when max_steps are used up, the chooser is exhausted or the
// program is long enough. The report is filled in when the runs agree as well.
StreamResult RunStream(Chooser& chooser, int max_steps) {
    StreamResult result;
    Run run;
    tools::KeysSession& session = *run.session;
    static const int kPrecisions[] = {2, 8, 9, 10, 11, 12, 13, 14, 15};
    int precision = kPrecisions[chooser.Choose(9)];
    tools::StartKeysSession(session, precision, std::nullopt);
    std::ostringstream report;
    report << "quorvane-keys --precision " << precision << ' ';
    StoreKeyPrograms(session, chooser, report);

    // A start state of its own: whatever some keys leave, often a number still being typed
    // (one that an operator, "=" or a memory key could not push stays open too).
    report << "'";
    for (int n = chooser.Choose(8); n > 0; --n) {
        Step step = ChooseStep(chooser, false);
        // Set for every step; for anything but a paste it empties the clipboard.
        session.host.clipboard = step.clip;
        tools::RunCommand(session, step.command);
        report << step.script;
    }
    // Saved before the recorder is opened, so each replay starts with the recorder as it was then
    // and does not write into the program being recorded.
    run.start = Save(session);
    run.start_size = session.host.TapeSize();
    report << "{REC 1}";

    programs::OpenWorkingKeys(session.recorder, session.stored, programs::kKeyCount);
    programs::ChooseRecordingKey(session.recorder, 0);
    // Empties the working copy of Fn1 and commits it, so recording starts from no text while a
    // number left open by the opening keys stays open.
    programs::SetKeyProgram(session.recorder.working.keys[0], "");
    programs::CommitProgram(session.recorder);

    // Counts attempts, not agreed steps, so steps that are left out use up the allowance too and
    // the loop is sure to end.
    for (int attempt = 0; attempt < max_steps && !chooser.Exhausted(); ++attempt) {
        // The limit is 128 - 32 = 96. A step is thus taken at 95 characters at most, and 32 more
        // make 127, which still fits.
        if (programs::RecordedLength(session.recorder) >= kRecordUpTo) {
            break;
        }
        // Kept so that a step to be left out can be undone together with whatever it recorded.
        Saved before = Save(session);
        Step step = ChooseStep(chooser, false);
        session.host.clipboard = step.clip;
        tools::RunCommand(session, step.command);

        // State, program and seen values must all be taken before Replay, which overwrites the
        // session they come from.
        Saved live = Save(session);
        std::string program = programs::RecordedProgram(session.recorder);
        Seen live_seen = See(session, run.start_size);
        std::string live_state = StateText(session);
        Replay(run, program);
        Seen replay_seen = See(session, run.start_size);
        std::string replay_state = StateText(session);
        // The hidden state has to match as well, so a fault is caught at the step that causes it
        // and not several keys later.
        if (Agree(live_seen, replay_seen) && live_state == replay_state) {
            Restore(session, live);
            report << step.script;
            ++result.steps;
            continue;
        }
        // Clear entry records nothing, and a paste may record a rounded value, so these two may
        // differ. The step is undone, counted and kept out of the script, and the stream goes on
        // from the state before it.
        if (step.command == core::kCmdClearEntry || step.command == core::kCmdPaste) {
            Restore(session, before); // a known exception: left out
            ++(step.command == core::kCmdPaste ? result.left_out_paste
                                               : result.left_out_clear_entry);
            continue;
        }
        result.agreed = false;
        report << step.script << "' <- the replay of '" << program << "' differs\n  live   "
               << Describe(live_seen) << "\n         " << live_state << "\n  replay "
               << Describe(replay_seen) << "\n         " << replay_state;
        result.report = report.str();
        return result;
    }

    // End Programming stores the program, and Fn1 then replays what was keyed.
    Seen live_seen = See(session, run.start_size);
    programs::EndRecording(session.recorder, session.stored, programs::kKeyCount);
    // Has to be a copy, because Replay overwrites the stored Fn1 and then empties it, while the
    // text is still needed for the report.
    std::string program = session.stored.keys[0].program;
    Replay(run, program);
    Seen replay_seen = See(session, run.start_size);
    report << "{END}' -> '" << program << "'";
    // Here only the seen values decide; the hidden state was compared after each step that was
    // kept.
    if (!Agree(live_seen, replay_seen)) {
        result.agreed = false;
        report << "\n  live   " << Describe(live_seen) << "\n  replay " << Describe(replay_seen);
    }
    result.report = report.str();
    return result;
}

} // namespace replay_check
