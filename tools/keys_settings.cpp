#include "tools/keys_settings.h"

#include "platform/system/profile.h"
#include "platform/system/profile_file.h"
#include "shell/settings.h"

#include <cerrno>

namespace tools {

bool LoadKeysSettings(const std::string& path, shell::ShellSettings& settings,
                      programs::StoredKeys& keys, std::string& error) {
    std::string bytes;
    std::string reason;
    platform::Profile profile;
    if (platform::ReadRegularFile(path, bytes, &reason)) {
        platform::LoadProfileText(profile, bytes);
    } else if (errno != ENOENT) {
        error = path + " could not be read: " + reason;
        return false;
    }
    shell::ReadShellSettings(settings, keys, profile, shell::WindowPosition{});
    return true;
}

bool SaveKeysSettings(const KeysSession& session, shell::ShellSettings settings,
                      const std::string& path, std::string* reason) {
    settings.precision = static_cast<std::int16_t>(session.calc.format.PrecisionMode);
    settings.memory1 = session.calc.memories.Memory1;
    settings.memory2 = session.calc.memories.Memory2;
    return shell::SaveShellSettings(settings, session.stored, path, reason);
}

} // namespace tools
