#pragma once
// A temporary folder for one test, removed with everything in it at the end, and the
// small file helpers the tests share.

#include "platform/NativePath.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>
#ifndef _WIN32
#include <unistd.h>
#endif

// Makes a new folder "<prefix>-<random>" in the temporary folder and gives its path.
inline std::string MakeTestFolder(const std::string& prefix)
{
    namespace fs = std::filesystem;
    static std::mt19937_64 random{std::random_device{}()};
    std::error_code ec;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / (prefix + "-" + std::to_string(random() % 100000000));
        if (fs::create_directory(p, ec)) return p.generic_string();
    }
    return fs::temp_directory_path().generic_string();
}

class TempDir {
public:
    TempDir() { m_path = MakeTestFolder("wendax-test"); }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    std::string Write(const std::string& name, const std::string& content) const
    {
        std::string p = File(name);
        std::ofstream(NativePath(p), std::ios::binary) << content;
        return p;
    }

private:
    std::string m_path;
};

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(NativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text, without their CR LF.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Writes are refused in a folder without write permission, except for root; on
// Windows a folder's read-only attribute does not stop writes.
inline bool CanLockFolders()
{
#ifdef _WIN32
    return false;
#else
    return ::geteuid() != 0;
#endif
}
