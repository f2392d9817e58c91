#include "tools/keys_programs.h"

#include "platform/system/profile.h"
#include "platform/system/profile_file.h"
#include "programs/program_set.h"
#include "shell/settings.h"

namespace tools {

bool LoadKeysPrograms(const std::string& path, programs::StoredKeys& keys, std::string& error) {
    std::string bytes;
    std::string reason;
    if (!platform::ReadRegularFile(path, bytes, &reason)) {
        error = path + " could not be read: " + reason;
        return false;
    }
    if (!programs::HoldsProgramKeysAlone(bytes)) {
        platform::Profile profile;
        platform::LoadProfileText(profile, bytes);
        shell::ShellSettings settings;
        shell::ReadShellSettings(settings, keys, profile, shell::WindowPosition{});
        return true;
    }
    programs::ProgramSet set;
    programs::ProgramSetFault fault;
    if (!programs::ReadProgramSet(bytes, set, fault)) {
        error = path + ": " + programs::DescribeFault(fault);
        return false;
    }
    programs::ApplyProgramSet(set, keys);
    return true;
}

} // namespace tools
