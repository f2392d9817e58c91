/*
 * Writes recorded text into the working copy of one key. Bytes before committed_length stay; text
 * after it is provisional, and the next append replaces it. OpenWorkingKeys comes before
 * ChooseRecordingKey, which measures the program already there. EndRecording copies the keys back,
 * while CancelRecording only stops.
 */
#include "programs/recorder.h"

#include <algorithm>
#include <cstring>

#include "programs/code_points.h"

namespace programs {

bool Recorder::RecordingOn() {
    return state.recording;
}
bool Recorder::Append(std::string_view text, core::AppendKind kind) {
    return AppendToProgram(*this, text, kind);
}
void Recorder::Commit() {
    state.committed_length = RecordedLength(*this);
}
std::size_t Recorder::CommittedLength() {
    return state.committed_length;
}
std::size_t Recorder::OutsideChanges() {
    return state.outside_changes;
}

namespace {

// Whether text written at byte at keeps the program within 128 characters (and its buffer).
bool Fits(const Recorder& recorder, std::size_t at, std::string_view text) {
    const char* program = RecordedProgram(recorder);
    // Only the bytes before at are counted, since the rest is replaced. With 126 ASCII characters
    // kept, "<M1R>" would make 131 and is refused.
    return at + text.size() <= kProgramBytes &&
           CodePoints({program, at}) + CodePoints(text) <= kProgramLimit;
}

} // namespace

bool AppendToProgram(Recorder& recorder, std::string_view text, core::AppendKind kind) {
    if (!recorder.state.recording) {
        return false;
    }
    std::size_t at = recorder.state.committed_length;
    if (!Fits(recorder, at, text)) {
        return false;
    }
    char* program = recorder.working.keys[recorder.state.key].program;
    std::copy(text.begin(), text.end(), program + at); // an empty text only ends the program
    // The terminator drops what is left of longer provisional text: with "5+" committed, "5+12"
    // and an append of "3" become "5+3".
    program[at + text.size()] = '\0';
    if (kind == core::AppendKind::Committing) {
        recorder.state.committed_length = at + text.size();
    }
    if (recorder.program_changed != nullptr) {
        recorder.program_changed(recorder.program_changed_context, program);
    }
    return true;
}

void CommitProgram(Recorder& recorder) {
    // Commit alone leaves outside_changes as it is, so changes from outside must come through
    // here.
    recorder.Commit();
    ++recorder.state.outside_changes;
}

bool AppendKeyToken(Recorder& recorder, std::string_view token) {
    // Measured from the present length, since provisional text is kept, and before CommitProgram,
    // so that a refusal changes nothing.
    if (!recorder.state.recording || !Fits(recorder, RecordedLength(recorder), token)) {
        return false; // nothing changes, the text being typed stays provisional
    }
    CommitProgram(recorder);
    // This cannot be refused: after the commit it writes at the very length that Fits has just
    // tested.
    AppendToProgram(recorder, token, core::AppendKind::Committing);
    return true;
}

const char* RecordedProgram(const Recorder& recorder) {
    return recorder.working.keys[recorder.state.key].program;
}

std::size_t RecordedLength(const Recorder& recorder) {
    return std::strlen(RecordedProgram(recorder));
}

void OpenWorkingKeys(Recorder& recorder, const StoredKeys& stored, int listed_count) {
    for (int i = 0; i < listed_count; ++i) {
        recorder.working.keys[i] = stored.keys[i];
    }
}

void ChooseRecordingKey(Recorder& recorder, int index) {
    recorder.state.key = index;
    recorder.state.recording = true;
    // Must follow the new key, whose program length it takes.
    CommitProgram(recorder);
}

void EndRecording(Recorder& recorder, StoredKeys& stored, int listed_count) {
    // Use the count given to OpenWorkingKeys; a higher one would overwrite stored keys with
    // entries that were not copied in.
    for (int i = 0; i < listed_count; ++i) {
        stored.keys[i] = recorder.working.keys[i];
    }
    CancelRecording(recorder);
}

void CancelRecording(Recorder& recorder) {
    recorder.state.recording = false;
}

} // namespace programs
