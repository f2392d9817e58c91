// Files and directories, named by drive paths ("C:\QUORVANE\QUORVANE.EXE") or by real
// absolute paths (as the program's own file name is given off the mapped drives).
#pragma once

#include <string>

namespace platform {

using FileHandle = int;
constexpr FileHandle kFileError = -1; // a handle or count that failed

// Open modes of _lopen.
constexpr int kOpenRead = 0;
constexpr int kOpenWrite = 1;
constexpr int kOpenReadWrite = 2;

// Attributes of _lcreat.
constexpr int kFileNormal = 0;
constexpr int kFileReadOnly = 1;

// The real path a file name stands for: a drive path translated, a real absolute path
// kept. Relative and malformed names are refused (false).
bool ResolveFileName(const char* name, std::string& real);

FileHandle _lopen(const char* name, int mode);
// Creates the file, or empties one that exists.
FileHandle _lcreat(const char* name, int attributes);
// Reads until count bytes are in or the file ends: fewer bytes than asked means the end
// was reached. kFileError when reading failed.
int _lread(FileHandle file, void* buffer, unsigned count);
// Writes the bytes; fewer written than asked means the disk refused the rest (full).
// kFileError when nothing could be written.
int _lwrite(FileHandle file, const void* buffer, unsigned count);
// 0 when the file was closed and all its data accepted, kFileError otherwise.
int _lclose(FileHandle file);

// A whole copy made beside the file it is to replace, so that a copy that fails leaves the
// old file as it was. Neither the folder nor the file is ever reached through a symbolic
// link: a folder or a file that is a link, or is not what it should be (a folder; a
// regular file or nothing), is refused. The copy is created under a fresh temporary name
// in the same folder and renamed over the file only once it is whole.
struct FileReplacement {
    int folder = -1;
    FileHandle file = kFileError; // the copy, open for writing
    std::string temporary;        // its name in the folder
    std::string name;             // the name it takes when finished
};
// Starts the copy for name ("C:\QUORVANE\QUORVANE.EXE"); true when replacement.file is open.
bool BeginReplacement(const char* name, FileReplacement& replacement);
// Closes the copy and renames it over the file; true when done. Abandons it otherwise.
bool FinishReplacement(FileReplacement& replacement);
// Closes and removes the copy; the old file stays as it was.
void AbandonReplacement(FileReplacement& replacement);

// True when the directory was made, false when not (it exists, or the drive refuses).
bool MakeDirectory(const char* name);
// True when the file was removed.
bool RemoveFile(const char* name);
// True when name stands for the very file that is open as file.
bool IsSameFile(FileHandle file, const char* name);
// Gives target the run permission source has, for whoever may read target; true when done.
bool CopyRunPermission(FileHandle source, FileHandle target);

// The program's own file name, at most size - 1 characters: the drive path when it lies
// on a mapped drive, its real path otherwise. Answers the length, 0 on failure.
int GetModuleFileName(char* buffer, int size);

} // namespace platform
