// The keys of the settings file, in the order a save writes them: each row names its key,
// how its value is read and written (its codec), the field of ShellSettings or of the
// function keys that it fills, and whether a save writes it always or only once it is set.
#pragma once

#include "platform/system/profile.h"
#include "programs/program_key.h"
#include "shell/shell_settings.h"

#include <cstdint>
#include <span>

namespace shell {

enum class Written : std::uint8_t {
    Always,
    OnceSet, // once the value differs from its default, or when the file holds the key
};

struct SettingKey {
    const char* section;
    const char* key;
    Written written;
    // The value into its field; what is missing or cannot be read gives its default.
    // centred gives the defaults of the window's position.
    void (*read)(const SettingKey& row, const platform::Profile& profile, WindowPosition centred,
                 ShellSettings& settings, programs::StoredKeys& keys);
    void (*write)(const SettingKey& row, platform::Profile& profile, const ShellSettings& settings,
                  const programs::StoredKeys& keys);
};

std::span<const SettingKey> SettingKeys();

// The key of "No. of significant figures", which start-up reads before the others.
inline constexpr const char* kPrecisionSection = "Precision";
inline constexpr const char* kPrecisionKey = "No. of significant figures";

} // namespace shell
