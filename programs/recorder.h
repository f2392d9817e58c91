// The recorder: writes the text of each keypad command into the working program of the
// key being programmed. One instance serves the Program-a-Key dialog and quorvane-keys;
// the core reaches it through its recorder seam.
#pragma once

#include <string_view>

#include "core/host.h"
#include "programs/program_key.h"
#include "programs/recording_state.h"

namespace programs {

// Called after every append with the whole working program, so that whoever shows the
// program field can show it again.
using ProgramChanged = void (*)(void* context, const char* program);

struct Recorder final : core::Recorder {
    RecordingState state;
    WorkingKeys working;
    ProgramChanged program_changed = nullptr;
    void* program_changed_context = nullptr;

    bool RecordingOn() override;
    bool Append(std::string_view text, core::AppendKind kind) override;
    void Commit() override;
    std::size_t CommittedLength() override;
    std::size_t OutsideChanges() override;
};

// Write text at the committed length, replacing what followed it; a committing append
// then moves the committed length to the program's end. Refused (false) when not
// recording or when the program would pass 128 characters (code points); true when written.
bool AppendToProgram(Recorder& recorder, std::string_view text, core::AppendKind kind);

// Make everything written so far part of the program, as a change from outside the core
// (the dialog's editing): recording goes on at its end, a number being typed after it.
void CommitProgram(Recorder& recorder);

// A function key's token, committed after everything written so far (the present length
// plus the token within 128 characters); false, with nothing changed, when it does not fit.
bool AppendKeyToken(Recorder& recorder, std::string_view token);

// The program being recorded, and its length with any provisional text.
const char* RecordedProgram(const Recorder& recorder);
std::size_t RecordedLength(const Recorder& recorder);

// The dialog's opening: the listed keys (4 or 11) are copied from stored into working.
void OpenWorkingKeys(Recorder& recorder, const StoredKeys& stored, int listed_count);

// The dialog's choice of a key (index 0..10): it becomes the key being programmed,
// recording goes on at the end of the program it already has, and recording is on.
void ChooseRecordingKey(Recorder& recorder, int index);

// End Programming: the listed keys are copied back into stored; recording stops.
void EndRecording(Recorder& recorder, StoredKeys& stored, int listed_count);

// Cancel: recording stops and stored keys stay as they were.
void CancelRecording(Recorder& recorder);

} // namespace programs
