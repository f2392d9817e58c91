/*
 * Moves the settings between memory and the file through a platform::Profile that lives for one
 * call. Reading and writing both walk the rows of SettingKeys() and leave each value to the row's
 * own function, so a new key needs no change here.
 */
#include "shell/settings.h"

#include "platform/system/profile_path.h"
#include "shell/settings_keys.h"
#include "shell/settings_values.h"

namespace shell {

std::string SettingsFilePath() {
    return platform::ProfilePath("QUORVANE.INI");
}

std::int16_t ReadPrecisionSetting(const platform::Profile& profile) {
    return ReadPrecision(profile, kPrecisionSection, kPrecisionKey);
}

void ReadShellSettings(ShellSettings& settings, programs::StoredKeys& keys,
                       const platform::Profile& profile, WindowPosition centred) {
    for (const SettingKey& row : SettingKeys()) {
        row.read(row, profile, centred, settings, keys);
    }
}

void WriteShellSettings(const ShellSettings& settings, const programs::StoredKeys& keys,
                        platform::Profile& profile) {
    for (const SettingKey& row : SettingKeys()) {
        row.write(row, profile, settings, keys);
    }
}

bool LoadShellSettings(ShellSettings& settings, programs::StoredKeys& keys, WindowPosition centred,
                       const std::string& path) {
    platform::Profile profile;
    bool read = platform::LoadProfile(profile, path);
    ReadShellSettings(settings, keys, profile, centred);
    return read;
}

bool SaveShellSettings(const ShellSettings& settings, const programs::StoredKeys& keys,
                       const std::string& path, std::string* reason) {
    platform::Profile profile;
    // Loaded first so that the rows go over what the file holds now: an empty profile would lose
    // the keys the table does not know, and rows written only once set look here for their key.
    platform::LoadProfile(profile, path);
    WriteShellSettings(settings, keys, profile);
    return platform::SaveProfile(profile, reason);
}

} // namespace shell
