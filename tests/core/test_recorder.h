// A plain recorder behind the core's recorder seam: one program text, its committed
// length and the 128-character limit, enough to see what each command records.
#pragma once

#include <string>

#include "core/host.h"

namespace core_test {

class TestRecorder final : public core::Recorder {
  public:
    bool RecordingOn() override { return on; }
    bool Append(std::string_view text, core::AppendKind kind) override {
        if (!on || committed + text.size() > 128) {
            return false;
        }
        program.resize(committed);
        program += text;
        if (kind == core::AppendKind::Committing) {
            committed = program.size();
        }
        return true;
    }
    void Commit() override { committed = program.size(); }
    std::size_t CommittedLength() override { return committed; }
    std::size_t OutsideChanges() override { return outside_changes; }

    bool on = false;
    std::string program;
    std::size_t committed = 0;
    std::size_t outside_changes = 0;
};

} // namespace core_test
