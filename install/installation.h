// The installation that OK starts: the QUORVANE folder on the target drive, then the
// program and, once it is in, its help file, from the installer's own folder.
#pragma once

namespace install {

constexpr const char* kProgramFileName = "QUORVANE.EXE";
constexpr const char* kHelpFileName = "QUORVANE.HLP";

// What the installation came to; the window shows the matching message.
constexpr int kInstalled = 1;
constexpr int kInstallNoMemory = 2;   // the copy buffer could not be had: nothing copied
constexpr int kInstallCopyFailed = 3; // a file did not arrive

// The installer's folder from its own file name: everything up to and with the last
// separator ("\" of a drive path, "/" of a real path), at most 259 characters.
void SourceDirectory(const char* module_file_name, char* directory, int size);

// Installs onto drive letter drive from the folder of module_file_name.
int RunInstallation(char drive, const char* module_file_name);

} // namespace install
