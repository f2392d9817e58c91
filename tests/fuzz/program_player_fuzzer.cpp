// Fuzzes the player and the recorder over arbitrary stored keys and key presses, through
// the real core. The input is split at newlines: the first eleven fields are the stored
// programs of Fn1 to Fn11 (cut at 128 characters, as the settings file's reader cuts
// them), the twelfth is what the user does, one byte a step (the first 64 bytes):
//   A..K       press Fn1..Fn11
//   R and k    open the Program-a-Key dialog's recording on key (k mod 11) + 1
//   E, C, D    End Programming, Cancel, Delete the program being recorded
//   otherwise  the keypad command of the character, if it has one
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/commands.h"
#include "programs/code_points.h"
#include "programs/command_route.h"
#include "programs/program_key.h"
#include "programs/recorder.h"
#include "programs/token_table.h"
#include "tools/keys_session.h"

namespace {

// Small enough that every input stays quick; the bound itself is the same code.
constexpr std::uint64_t kFuzzPressLimit = 1000;
constexpr std::size_t kMaxSteps = 64;

struct CountingRoute {
    programs::CommandRoute* route = nullptr;
    std::uint64_t commands = 0;
};

void CountAndRoute(void* context, programs::CalcCommand command) {
    CountingRoute& counting = *static_cast<CountingRoute*>(context);
    ++counting.commands;
    programs::RouteCommand(counting.route, command);
}

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckState(const tools::KeysSession& session) {
    for (int count : session.player.KeyRunCount) {
        Check(count == 0);
    }
    Check(session.player.runs_in_progress == 0);
    const programs::Recorder& recorder = session.recorder;
    std::size_t length = programs::RecordedLength(recorder);
    Check(programs::CodePoints(programs::RecordedProgram(recorder)) <= programs::kProgramLimit);
    Check(recorder.state.committed_length <= length);
}

void Press(tools::KeysSession& session, CountingRoute& counting, int index) {
    bool recording = session.recorder.state.recording;
    std::size_t before = programs::RecordedLength(session.recorder);
    counting.commands = 0;
    tools::RunCommand(session, static_cast<programs::CalcCommand>(core::kCmdFunctionKey1 + index));
    Check(counting.commands <= kFuzzPressLimit);
    Check(session.recorder.state.recording == recording);
    // While recording, a press adds its token and nothing else.
    std::size_t after = programs::RecordedLength(session.recorder);
    Check(after == before || (recording && after == session.recorder.state.committed_length));
}

void RunControls(tools::KeysSession& session, CountingRoute& counting, std::string_view steps) {
    steps = steps.substr(0, kMaxSteps);
    for (std::size_t at = 0; at < steps.size(); ++at) {
        char c = steps[at];
        if (c >= 'A' && c <= 'K') {
            Press(session, counting, c - 'A');
        } else if (c == 'R' && at + 1 < steps.size()) {
            programs::OpenWorkingKeys(session.recorder, session.stored, programs::kKeyCount);
            programs::ChooseRecordingKey(session.recorder, static_cast<unsigned char>(steps[++at]) %
                                                               programs::kKeyCount);
        } else if (c == 'E') {
            programs::EndRecording(session.recorder, session.stored, programs::kKeyCount);
        } else if (c == 'C') {
            programs::CancelRecording(session.recorder);
        } else if (c == 'D') {
            programs::SetKeyProgram(session.recorder.working.keys[session.recorder.state.key], "");
            programs::CommitProgram(session.recorder);
        } else if (programs::CalcCommand command = programs::CommandOfChar(c)) {
            tools::RunCommand(session, command);
        }
        CheckState(session);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto session = std::make_unique<tools::KeysSession>();
    tools::StartKeysSession(*session, 8, std::nullopt);
    CountingRoute counting;
    counting.route = &session->route;
    session->player.handler = CountAndRoute;
    session->player.handler_context = &counting;
    session->player.press_command_limit = kFuzzPressLimit;

    std::string field;
    int key = 0;
    std::size_t at = 0;
    for (; key < programs::kKeyCount && at <= input.size(); ++key) {
        std::size_t end = input.find('\n', at);
        if (end == std::string_view::npos) {
            end = input.size();
        }
        field.assign(input.substr(at, end - at)); // a NUL ends the program, as in C text
        programs::SetKeyProgram(session->stored.keys[key], field.c_str());
        at = end + 1;
    }
    RunControls(*session, counting, at < input.size() ? input.substr(at) : "A");
    return 0;
}
