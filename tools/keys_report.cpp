#include "tools/keys_report.h"

#include "core/commands.h"
#include "shell/tape_text.h"

namespace tools {
namespace {

// Program texts and names are single-byte text of any bytes a settings file may hold; JSON
// wants UTF-8, so each byte is written as the character of the same code (Latin-1).
std::string Text(const char* bytes) {
    std::string text;
    for (const char* at = bytes; *at != '\0'; ++at) {
        unsigned char c = static_cast<unsigned char>(*at);
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace

std::string KeysTextReport(const KeysSession& session) {
    std::vector<std::string> tape = session.host.TapeTexts();
    return std::string(tape.empty() ? std::string_view() : shell::TapeItemShown(tape[0])) + "\n";
}

nlohmann::ordered_json KeysReport(const KeysSession& session) {
    const MemoryHost& host = session.host;
    nlohmann::ordered_json report;
    report["tape"] = host.TapeTexts();
    report["selected"] = host.Selected();
    report["beeps"] = host.beeps;
    report["memory1"] = session.calc.memories.Memory1;
    report["memory2"] = session.calc.memories.Memory2;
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
        names.push_back(Text(key.name));
        programs.push_back(Text(key.program));
    }
    report["names"] = names;
    report["programs"] = programs;
    report["recording"] =
        session.dialog_open
            ? nlohmann::ordered_json(Text(programs::RecordedProgram(session.recorder)))
            : nlohmann::ordered_json(nullptr);
    return report;
}

} // namespace tools
