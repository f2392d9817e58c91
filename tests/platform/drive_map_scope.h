// Sets the drive map and boot letter of the process for one test and reloads the
// drives; the old environment comes back at the end.
#pragma once

#include "platform/system/drives.h"

#include <cstdlib>
#include <string>

namespace platform_test {

// The environment and the loaded drives belong to the whole process, so scopes may nest but must
// end in reverse order.
class DriveMapScope {
  public:
    DriveMapScope(const std::string& map, const char* boot_letter = nullptr) {
        Keep("QUORVANE_DRIVES", had_map_, old_map_);
        Keep("QUORVANE_BOOT_DRIVE", had_boot_, old_boot_);
        setenv("QUORVANE_DRIVES", map.c_str(), 1);
        if (boot_letter != nullptr) {
            setenv("QUORVANE_BOOT_DRIVE", boot_letter, 1);
        } else {
            // Removed rather than left alone, so that a letter set outside the test cannot reach
            // it.
            unsetenv("QUORVANE_BOOT_DRIVE");
        }
        platform::LoadDrives();
    }
    ~DriveMapScope() {
        Restore("QUORVANE_DRIVES", had_map_, old_map_);
        Restore("QUORVANE_BOOT_DRIVE", had_boot_, old_boot_);
        // Reloaded only after both variables are back, so the drives match the old environment
        // again.
        platform::LoadDrives();
    }
    DriveMapScope(const DriveMapScope&) = delete;
    DriveMapScope& operator=(const DriveMapScope&) = delete;

  private:
    // An unset variable and an empty one both give an empty value; had tells them apart for
    // Restore. The text is copied because setenv may invalidate the pointer.
    static void Keep(const char* name, bool& had, std::string& value) {
        const char* current = std::getenv(name);
        had = current != nullptr;
        value = had ? current : "";
    }
    static void Restore(const char* name, bool had, const std::string& value) {
        if (had) {
            setenv(name, value.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    bool had_map_ = false;
    bool had_boot_ = false;
    std::string old_map_;
    std::string old_boot_;
};

} // namespace platform_test
