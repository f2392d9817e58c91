#include "tools/keys_report.h"

#include "core/commands.h"
#include "shell/tape_text.h"
#include "tools/terminal_text.h"

#include <cmath>

namespace tools {
namespace {

// JSON has no infinities and no NaNs: a memory holding one is given as the text the
// settings file writes for it.
nlohmann::ordered_json MemoryValue(double value) {
    if (std::isfinite(value)) {
        return value;
    }
    if (std::isnan(value)) {
        return "nan";
    }
    return value > 0 ? "inf" : "-inf";
}

} // namespace

std::string KeysTextReport(const KeysSession& session) {
    std::vector<std::string> tape = session.host.TapeTexts();
    return std::string(tape.empty() ? std::string_view() : shell::TapeItemShown(tape[0])) + "\n";
}

std::string KeysStripReport(const KeysSession& session) {
    std::string text;
    for (std::size_t i = 0; i < core::StripSize(session.strip); ++i) {
        text += EscapedForTerminal(core::StripLineText(core::StripLineAt(session.strip, i)));
        text += '\n';
    }
    return text;
}

nlohmann::ordered_json KeysReport(const KeysSession& session) {
    const MemoryHost& host = session.host;
    nlohmann::ordered_json report;
    report["tape"] = host.TapeTexts();
    report["selected"] = host.Selected();
    report["beeps"] = host.beeps;
    report["memory1"] = MemoryValue(session.calc.memories.Memory1);
    report["memory2"] = MemoryValue(session.calc.memories.Memory2);
    report["caption11"] = host.ButtonCaption(core::kCmdMemory1Recall);
    report["caption12"] = host.ButtonCaption(core::kCmdMemory2Recall);
    report["clipboard"] =
        host.clipboard ? nlohmann::ordered_json(*host.clipboard) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json messages = nlohmann::ordered_json::array();
    for (const ShownMessage& message : host.messages) {
        messages.push_back(message.text);
    }
    report["messages"] = messages;
    report["precision"] = session.calc.format.PrecisionMode;
    report["precision_menu_enabled"] = session.calc.keypad.PrecisionMenuEnabled == 1;
    report["quit"] = host.quit_posted;
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    nlohmann::ordered_json programs = nlohmann::ordered_json::array();
    for (const programs::ProgramKey& key : session.stored.keys) {
        // UTF-8 text as it is; the dump writes a byte that is no UTF-8 as U+FFFD.
        names.push_back(key.name);
        programs.push_back(key.program);
    }
    report["names"] = names;
    report["programs"] = programs;
    report["recording"] = session.dialog_open
                              ? nlohmann::ordered_json(programs::RecordedProgram(session.recorder))
                              : nlohmann::ordered_json(nullptr);
    return report;
}

} // namespace tools
