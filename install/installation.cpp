/*
 * Makes the target folder, then copies the program and its help file from the installer's own
 * folder through one shared buffer, and turns the outcome into a result code.
 */
#include "install/installation.h"

#include "install/copy.h"
#include "platform/system/files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace install {

void SourceDirectory(const char* module_file_name, char* directory, int size) {
    std::size_t length = 0;
    // "C:\SETUP\INSTALL.EXE" gives length 9, so "C:\SETUP\". A name without a separator gives an
    // empty directory.
    for (std::size_t i = 0; module_file_name[i] != '\0'; ++i) {
        if (module_file_name[i] == '\\' || module_file_name[i] == '/') {
            length = i + 1;
        }
    }
    if (length > static_cast<std::size_t>(size - 1)) {
        length = static_cast<std::size_t>(size - 1);
    }
    std::memcpy(directory, module_file_name, length);
    directory[length] = '\0';
}

int RunInstallation(char drive, const char* module_file_name) {
    char folder[16];
    std::snprintf(folder, sizeof folder, "%c:\\QUORVANE", drive);
    // A folder that exists already is used as it is; one that cannot be made shows
    // when the files cannot be created in it.
    platform::MakeDirectory(folder);

    // Had after the folder is made, so a failure here can leave an empty new folder behind.
    char* buffer = static_cast<char*>(std::malloc(kCopyBufferSize));
    if (buffer == nullptr) {
        return kInstallNoMemory;
    }
    char source_directory[260];
    SourceDirectory(module_file_name, source_directory, sizeof source_directory);
    // The && skips the help file when the program fails to copy.
    bool copied = CopyInstallFile(source_directory, drive, kProgramFileName, buffer) &&
                  CopyInstallFile(source_directory, drive, kHelpFileName, buffer);
    std::free(buffer);
    return copied ? kInstalled : kInstallCopyFailed;
}

} // namespace install
