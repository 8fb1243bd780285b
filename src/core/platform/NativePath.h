#pragma once
// The program's own paths are UTF-8 text. These functions take them to the file
// system: on Windows through the wide-character calls, with '\\' as well as '/'
// separating folders and a drive ("C:") starting a path.

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

// The file system path of UTF-8 text, and back.
std::filesystem::path NativePath(const std::string& utf8);
std::string Utf8Path(const std::filesystem::path& path);

// True for '/', and on Windows for '\\' too.
bool IsPathSeparator(char c);
// Index of the last folder separator (or the ':' of a bare drive on Windows); npos when none.
size_t LastPathSeparator(const std::string& path);
// The folder part of a path: "." without one; a root ("/", "C:\\", "C:") stays whole.
std::string FolderOfPath(const std::string& path);
// The part after the last separator.
std::string FileNameOfPath(const std::string& path);
// `folder` and `name` with one separator between them (none after a trailing one).
std::string JoinPath(const std::string& folder, const std::string& name);

// std::fopen for a UTF-8 path.
std::FILE* OpenFile(const std::string& path, const char* mode);

struct FileStatus {
    bool regular = false;
    long long size = 0;
    std::time_t modified = 0;
};
// False when nothing is at `path`.
bool GetFileStatus(const std::string& path, FileStatus& status);
bool RemoveFile(const std::string& path);
