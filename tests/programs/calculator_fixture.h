// A headless calculator as start-up leaves it (the real core, player and recorder over the
// in-memory host), driven by key scripts in the program-string syntax plus {CE}, {COPY},
// {PASTE} and {CLIP text}.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/eval_stack.h"
#include "programs/program_key.h"
#include "programs/recorder.h"
#include "tools/key_script.h"
#include "tools/keys_session.h"

namespace programs {

struct CalculatorFixture : ::testing::Test {
    std::unique_ptr<tools::KeysSession> session = std::make_unique<tools::KeysSession>();

    void SetUp() override { tools::StartKeysSession(*session, 8, std::nullopt); }

    void Press(std::string_view keys) {
        std::vector<tools::ScriptStep> steps;
        std::string error;
        ASSERT_TRUE(tools::ParseKeyScript(keys, steps, error)) << error;
        for (const tools::ScriptStep& step : steps) {
            tools::RunStep(*session, step);
        }
    }

    void Store(int number, const char* program) {
        SetKeyProgram(session->stored.keys[number - 1], program);
    }

    // The Program-a-Key dialog opened with all eleven keys listed and key `number` chosen.
    void Record(int number) {
        OpenWorkingKeys(session->recorder, session->stored, kKeyCount);
        ChooseRecordingKey(session->recorder, number - 1);
    }
    // As Record, with the program first deleted in the dialog.
    void RecordAfresh(int number) {
        Record(number);
        SetKeyProgram(session->recorder.working.keys[number - 1], "");
        CommitProgram(session->recorder);
    }
    std::string Recorded() const { return RecordedProgram(session->recorder); }

    // Display item 0 without its leading blanks.
    std::string Display() const {
        const std::string& item = session->host.TapeItem(0);
        return item.substr(item.find_first_not_of(' '));
    }
    double Current() const { return core::CurrentValue(*session->calc.stack); }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const tools::ShownMessage& m : session->host.messages) {
            texts.push_back(m.text);
        }
        return texts;
    }
};

} // namespace programs
