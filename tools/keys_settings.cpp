#include "tools/keys_settings.h"

#include "shell/settings.h"

namespace tools {

bool LoadKeysSettings(const std::string& path, shell::ShellSettings& settings,
                      programs::StoredKeys& keys) {
    return shell::LoadShellSettings(settings, keys, shell::WindowPosition{}, path);
}

bool SaveKeysSettings(const KeysSession& session, shell::ShellSettings settings,
                      const std::string& path) {
    settings.precision = static_cast<std::int16_t>(session.calc.format.PrecisionMode);
    settings.memory1 = session.calc.memories.Memory1;
    settings.memory2 = session.calc.memories.Memory2;
    return shell::SaveShellSettings(settings, session.stored, path);
}

} // namespace tools
