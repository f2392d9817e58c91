// A size-limited tmpfs volume mounted on a folder, for the tests of a full disk and of
// free space. Mounting needs the right to mount; where it is missing, Mounted() is
// false and the test skips itself.
#pragma once

#include <string>
#include <sys/mount.h>

namespace platform_test {

class SmallVolume {
  public:
    SmallVolume(const std::string& folder, const char* size) : folder_(folder) {
        std::string options = std::string("size=") + size;
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallVolume() {
        if (mounted_) {
            umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    bool Mounted() const { return mounted_; }

  private:
    std::string folder_;
    bool mounted_ = false;
};

} // namespace platform_test
