// The JSON object quorvane-keys prints at the end of a run.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/keys_session.h"

namespace tools {

// tape, selected, beeps, memory1, memory2, caption11, caption12, clipboard, messages,
// precision, precision_menu_enabled, quit, names and programs (StoredKeys, Fn1 first) and
// recording (the working program of the key being programmed, or null).
nlohmann::ordered_json KeysReport(const KeysSession& session);

// --format text: the display's value as it shows it, without its padding, and a newline.
std::string KeysTextReport(const KeysSession& session);

// --format strip: the paper strip, a line each; the control characters a function key's
// name may hold are written as escapes, as the messages' are.
std::string KeysStripReport(const KeysSession& session);

} // namespace tools
