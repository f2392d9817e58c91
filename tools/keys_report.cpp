#include "tools/keys_report.h"

namespace tools {

nlohmann::ordered_json KeysReport(const KeysSession& session) {
    const MemoryHost& host = session.host;
    nlohmann::ordered_json report;
    report["tape"] = host.TapeTexts();
    report["selected"] = host.Selected();
    report["beeps"] = host.beeps;
    report["memory1"] = session.calc.memories.Memory1;
    report["memory2"] = session.calc.memories.Memory2;
    report["caption11"] = host.ButtonCaption(core::kButtonMemory1Recall);
    report["caption12"] = host.ButtonCaption(core::kButtonMemory2Recall);
    report["clipboard"] =
        host.clipboard ? nlohmann::ordered_json(*host.clipboard) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json messages = nlohmann::ordered_json::array();
    for (const ShownMessage& message : host.messages) {
        messages.push_back(message.text);
    }
    report["messages"] = messages;
    report["precision"] = session.calc.format.PrecisionMode;
    report["precision_menu_enabled"] = session.calc.keypad.PrecisionMenuEnabled == 1;
    report["quit"] = host.quit_posted == 1;
    return report;
}

} // namespace tools
