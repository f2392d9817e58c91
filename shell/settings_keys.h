// The keys of the settings file, in the order a save writes them, each with the field of
// ShellSettings (or of the function keys) that it holds.
#pragma once

#include <cstdint>

namespace shell {

enum class SettingField : std::uint8_t {
    WindowLeft,
    WindowTop,
    IconLeft,
    IconTop,
    OnTop,
    UserPositionsIcon,
    Memory1,
    Memory2,
    KeyName,    // of function key key_index
    KeyProgram, // of function key key_index
    Precision,
    FontName,
    FontSize,
    Italic,
    Weight,
    ExtraKeys,
};

struct SettingKey {
    const char* section;
    const char* key;
    SettingField field;
    int key_index; // 0 to 10 for the function keys' fields, 0 otherwise
};

inline constexpr int kSettingKeyCount = 36;
extern const SettingKey kSettingKeys[kSettingKeyCount];

} // namespace shell
