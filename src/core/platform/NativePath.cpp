/*
 * Takes the program's UTF-8 path text to the file system, and splits and joins paths by text
 * alone. On Windows the file calls go through the wide-character functions via NativePath, and a
 * leading drive letter with ':' counts as a root. Elsewhere, paths go to the C library unchanged
 * and only '/' separates folders.
 */
#include "platform/NativePath.h"

#include <cctype>
#include <string>
#include <sys/stat.h>

namespace {

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// Only on Windows: a letter followed by ':' at the start, as in "C:" or "C:data".
bool HasDrive(const std::string& path)
{
    return kWindows && path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

}  // namespace

std::filesystem::path NativePath(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Path(const std::filesystem::path& path)
{
    std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

bool IsPathSeparator(char c) { return c == '/' || (kWindows && c == '\\'); }

size_t LastPathSeparator(const std::string& path)
{
    for (size_t i = path.size(); i > 0; --i)
        if (IsPathSeparator(path[i - 1])) return i - 1;
    // With no separator, a drive path such as "C:name" splits at the colon, index 1.
    return HasDrive(path) ? 1 : std::string::npos;
}

std::string FolderOfPath(const std::string& path)
{
    size_t sep = LastPathSeparator(path);
    if (sep == std::string::npos) return ".";
    size_t root = HasDrive(path) ? 2 : 0;  // "C:" or "C:\" is the root of a drive
    // A separator at or before the root keeps the root whole: "/x" gives "/", "C:\\x" gives "C:\\"
    // and "C:x" gives "C:", while "/a/b" gives "/a".
    if (sep <= root) return path.substr(0, sep + 1);
    return path.substr(0, sep);
}

std::string FileNameOfPath(const std::string& path)
{
    size_t sep = LastPathSeparator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    // A bare drive gets no separator, so "C:" and "x" give the drive-relative "C:x".
    if (IsPathSeparator(folder.back()) || (HasDrive(folder) && folder.size() == 2)) return folder + name;
    return folder + "/" + name;
}

std::FILE* OpenFile(const std::string& path, const char* mode)
{
#ifdef _WIN32
    // The mode is widened one character at a time, which holds for the ASCII mode strings that
    // fopen takes.
    std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
    return ::_wfopen(NativePath(path).c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool GetFileStatus(const std::string& path, FileStatus& status)
{
#ifdef _WIN32
    struct _stat64 st {};
    if (::_wstat64(NativePath(path).c_str(), &st) != 0) return false;
    status.regular = (st.st_mode & _S_IFMT) == _S_IFREG;
#else
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    status.regular = S_ISREG(st.st_mode);
#endif
    status.size = static_cast<long long>(st.st_size);
    status.modified = static_cast<std::time_t>(st.st_mtime);
    return true;
}

bool RemoveFile(const std::string& path)
{
#ifdef _WIN32
    return ::_wremove(NativePath(path).c_str()) == 0;
#else
    return std::remove(path.c_str()) == 0;
#endif
}
