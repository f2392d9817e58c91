#include "shell/settings.h"

#include "platform/system/profile_path.h"
#include "shell/settings_keys.h"
#include "shell/settings_values.h"

#include <cstring>

namespace shell {

std::string SettingsFilePath() {
    return platform::ProfilePath("QUORVANE.INI");
}

std::int16_t ReadPrecisionSetting(const platform::Profile& profile) {
    return ReadPrecision(profile, "Precision", "No. of significant figures");
}

static void ReadSetting(const SettingKey& row, ShellSettings& settings, programs::StoredKeys& keys,
                        const platform::Profile& profile, WindowPosition centred) {
    const char* section = row.section;
    const char* key = row.key;
    programs::ProgramKey& program_key = keys.keys[row.key_index];
    switch (row.field) {
    case SettingField::WindowLeft:
        settings.window_left = platform::ProfileReadInt(profile, section, key, centred.left);
        break;
    case SettingField::WindowTop:
        settings.window_top = platform::ProfileReadInt(profile, section, key, centred.top);
        break;
    case SettingField::IconLeft:
        settings.icon_left = platform::ProfileReadInt(profile, section, key, kNeverPlaced);
        break;
    case SettingField::IconTop:
        settings.icon_top = platform::ProfileReadInt(profile, section, key, kNeverPlaced);
        break;
    case SettingField::OnTop:
        settings.always_on_top = ReadShortYesNo(profile, section, key);
        break;
    case SettingField::UserPositionsIcon:
        settings.user_positions_icon = ReadShortYesNo(profile, section, key);
        break;
    case SettingField::Memory1:
        settings.memory1 = ReadMemory(profile, section, key);
        break;
    case SettingField::Memory2:
        settings.memory2 = ReadMemory(profile, section, key);
        break;
    case SettingField::KeyName:
    case SettingField::KeyProgram: {
        // Cut at 15 or 128 characters, never inside one.
        char text[programs::kProgramBytes + 1];
        platform::ProfileReadString(profile, section, key, "", text, sizeof text);
        if (row.field == SettingField::KeyName) {
            programs::SetKeyName(program_key, text);
        } else {
            programs::SetKeyProgram(program_key, text);
        }
        break;
    }
    case SettingField::Precision:
        settings.precision = ReadPrecision(profile, section, key);
        break;
    case SettingField::FontName:
        // At most 30 characters come from the file; an empty name is the default face.
        if (platform::ProfileReadString(profile, section, key, "", settings.font_name, 31) == 0) {
            std::strcpy(settings.font_name, "MS Sans Serif");
        }
        break;
    case SettingField::FontSize:
        settings.font_size = ReadFontSize(profile, section, key);
        break;
    case SettingField::Italic:
        settings.italic = ReadShortYesNo(profile, section, key);
        break;
    case SettingField::Weight:
        settings.font_weight = platform::ProfileReadInt(profile, section, key, 700);
        break;
    case SettingField::ExtraKeys:
        settings.extra_keys = ReadWordYesNo(profile, section, key);
        break;
    }
}

static void WriteSetting(const SettingKey& row, const ShellSettings& settings,
                         const programs::StoredKeys& keys, platform::Profile& profile) {
    const char* section = row.section;
    const char* key = row.key;
    const programs::ProgramKey& program_key = keys.keys[row.key_index];
    switch (row.field) {
    case SettingField::WindowLeft:
        WriteSigned(profile, section, key, settings.window_left);
        break;
    case SettingField::WindowTop:
        WriteSigned(profile, section, key, settings.window_top);
        break;
    case SettingField::IconLeft:
        WriteSigned(profile, section, key, settings.icon_left);
        break;
    case SettingField::IconTop:
        WriteSigned(profile, section, key, settings.icon_top);
        break;
    case SettingField::OnTop:
        WriteYesNo(profile, section, key, settings.always_on_top);
        break;
    case SettingField::UserPositionsIcon:
        WriteYesNo(profile, section, key, settings.user_positions_icon);
        break;
    case SettingField::Memory1:
        WriteMemory(profile, section, key, settings.memory1);
        break;
    case SettingField::Memory2:
        WriteMemory(profile, section, key, settings.memory2);
        break;
    case SettingField::KeyName:
        platform::ProfileWriteString(profile, section, key, program_key.name);
        break;
    case SettingField::KeyProgram:
        platform::ProfileWriteString(profile, section, key, program_key.program);
        break;
    case SettingField::Precision:
        WriteUnsigned(profile, section, key, static_cast<std::uint16_t>(settings.precision));
        break;
    case SettingField::FontName:
        platform::ProfileWriteString(profile, section, key, settings.font_name);
        break;
    case SettingField::FontSize:
        WriteSigned(profile, section, key, settings.font_size);
        break;
    case SettingField::Italic:
        WriteYesNo(profile, section, key, settings.italic);
        break;
    case SettingField::Weight:
        WriteSigned(profile, section, key, settings.font_weight);
        break;
    case SettingField::ExtraKeys:
        WriteYesNo(profile, section, key, settings.extra_keys);
        break;
    }
}

// [Tape] "Keep tape" lives beside the 36 keys: it is written only once the option has been
// turned on, so the file of a user who never does holds the 36 alone.
static constexpr const char* kTapeSection = "Tape";
static constexpr const char* kKeepTapeKey = "Keep tape";

static bool HasKey(const platform::Profile& profile, const char* section, const char* key) {
    char value[2];
    return platform::ProfileReadString(profile, section, key, "\x01", value, sizeof value) != 1 ||
           value[0] != '\x01';
}

void ReadShellSettings(ShellSettings& settings, programs::StoredKeys& keys,
                       const platform::Profile& profile, WindowPosition centred) {
    for (const SettingKey& row : kSettingKeys) {
        ReadSetting(row, settings, keys, profile, centred);
    }
    settings.keep_tape = ReadWordYesNo(profile, kTapeSection, kKeepTapeKey);
}

void WriteShellSettings(const ShellSettings& settings, const programs::StoredKeys& keys,
                        platform::Profile& profile) {
    for (const SettingKey& row : kSettingKeys) {
        WriteSetting(row, settings, keys, profile);
    }
    if (settings.keep_tape || HasKey(profile, kTapeSection, kKeepTapeKey)) {
        WriteYesNo(profile, kTapeSection, kKeepTapeKey, settings.keep_tape);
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
    platform::LoadProfile(profile, path);
    WriteShellSettings(settings, keys, profile);
    return platform::SaveProfile(profile, reason);
}

} // namespace shell
