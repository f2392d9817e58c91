#include "tools/keys_session.h"

#include "core/eval_stack.h"

namespace tools {

void StartKeysSession(KeysSession& session, int precision,
                      const std::optional<std::string>& clipboard) {
    core::EvalStack& stack = core::TheEvalStack();
    core::Clear(stack);
    core::StartCalculator(session.calc, session.host, &session.recorder, stack, precision);
    session.player.stored = &session.stored;
    session.player.recorder = &session.recorder;
    session.player.host = &session.host;
    session.player.handler = programs::RouteCommand;
    session.player.handler_context = &session.route;
    session.player.strip = &session.strip;
    session.route.calculator = &session.calc;
    session.route.player = &session.player;
    session.host.clipboard = clipboard;
    core::ApplyCoreConfiguration(session.calc, precision);
    session.calc.strip = &session.strip;
}

void RunCommand(KeysSession& session, core::CalcCommand command) {
    programs::RouteCommand(&session.route, command);
}

void RunPrecisionCommand(KeysSession& session, int precision) {
    if (!session.calc.keypad.PrecisionMenuEnabled ||
        precision == session.calc.format.PrecisionMode) {
        return;
    }
    core::ApplyCoreConfiguration(session.calc, precision);
}

void RecordKey(KeysSession& session, int index) {
    if (!session.dialog_open) {
        programs::OpenWorkingKeys(session.recorder, session.stored, programs::kKeyCount);
        session.dialog_open = true;
    }
    programs::ChooseRecordingKey(session.recorder, index);
}

void RunStep(KeysSession& session, const ScriptStep& step) {
    switch (step.kind) {
    case StepKind::Command:
        RunCommand(session, step.command);
        return;
    case StepKind::Pick:
        // A user can pick only an item the list holds.
        if (step.number < session.host.TapeSize()) {
            session.host.TapeSelect(step.number);
            core::ExecuteKeypadCommand(session.calc, core::kCmdDisplayTape,
                                       core::kNotifySelectionChange);
        }
        return;
    case StepKind::Precision:
        RunPrecisionCommand(session, step.number);
        return;
    case StepKind::Clip:
        session.host.clipboard = step.text;
        return;
    case StepKind::Record:
        RecordKey(session, step.number - 1);
        return;
    case StepKind::End:
        if (session.dialog_open) {
            programs::EndRecording(session.recorder, session.stored, programs::kKeyCount);
            session.dialog_open = false;
        }
        return;
    case StepKind::Cancel:
        programs::CancelRecording(session.recorder);
        session.dialog_open = false;
        return;
    }
}

} // namespace tools
