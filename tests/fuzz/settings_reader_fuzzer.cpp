// The settings reader over arbitrary file bytes: reading never fails, what is read keeps
// its limits, the save that follows holds every key as written, and a second round of
// reading and saving changes nothing more.
#include "platform/system/profile.h"
#include "programs/code_points.h"
#include "programs/program_key.h"
#include "shell/settings.h"
#include "shell/settings_keys.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RequireLimits(const shell::ShellSettings& settings, const programs::StoredKeys& keys) {
    Require(settings.precision == 2 || (settings.precision >= 8 && settings.precision <= 15));
    Require(settings.font_size >= 8 && settings.font_size <= 24);
    std::size_t font_name = strnlen(settings.font_name, sizeof settings.font_name);
    Require(font_name >= 1 && font_name <= 30);
    for (const programs::ProgramKey& key : keys.keys) {
        // Characters (code points), within the buffers.
        Require(strnlen(key.name, sizeof key.name) < sizeof key.name);
        Require(strnlen(key.program, sizeof key.program) < sizeof key.program);
        Require(programs::CodePoints(key.name) <= programs::kNameLimit);
        Require(programs::CodePoints(key.program) <= programs::kProgramLimit);
    }
}

std::string_view Trimmed(const char* text) {
    std::string_view view(text);
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) {
        view.remove_prefix(1);
    }
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t')) {
        view.remove_suffix(1);
    }
    return view;
}

// Whether the file holds the key: a key that is there reads the same whatever the default
// (a value may be any text, a default among them).
bool Present(const platform::Profile& profile, const shell::SettingKey& row) {
    char first[1024];
    char second[1024];
    platform::ProfileReadString(profile, row.section, row.key, "\x01", first, sizeof first);
    platform::ProfileReadString(profile, row.section, row.key, "\x02", second, sizeof second);
    return std::strcmp(first, second) == 0;
}

std::string SaveRound(std::string_view bytes) {
    platform::Profile profile;
    platform::LoadProfileText(profile, bytes);
    shell::ShellSettings settings;
    programs::StoredKeys keys;
    shell::ReadShellSettings(settings, keys, profile, {100, 80});
    RequireLimits(settings, keys);
    shell::WriteShellSettings(settings, keys, profile);
    std::string text = platform::ProfileText(profile);

    platform::Profile saved;
    platform::LoadProfileText(saved, text);
    for (const shell::SettingKey& row : shell::SettingKeys()) {
        char written[1024];
        char read_back[1024];
        platform::ProfileReadString(profile, row.section, row.key, "", written, sizeof written);
        platform::ProfileReadString(saved, row.section, row.key, "", read_back, sizeof read_back);
        Require(row.written == shell::Written::OnceSet || Present(saved, row));
        Require(Trimmed(written) == Trimmed(read_back));
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string first = SaveRound(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string second = SaveRound(first);
    Require(SaveRound(second) == second);
    return 0;
}
