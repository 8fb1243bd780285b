// Saving on Windows: rename() cannot replace an existing file there, so the
// temporary file takes the old one's place with ReplaceFileW, which keeps the
// old file's attributes and security; a new file is moved in with MoveFileExW.
#ifdef _WIN32

#include "platform/NativePath.h"
#include "platform/SafeFile.h"

#include <string>
#include <windows.h>

namespace {

std::string SystemMessage(DWORD code)
{
    wchar_t* text = nullptr;
    DWORD n =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out;
    if (n > 0 && text) {
        std::wstring w(text, n);
        while (!w.empty() && (w.back() == L'\r' || w.back() == L'\n' || w.back() == L' ')) w.pop_back();
        out = Utf8Path(std::filesystem::path(w));
    }
    if (text) ::LocalFree(text);
    if (out.empty()) out = "system error " + std::to_string(code);
    return out;
}

void SetError(std::string* error, const std::string& path, DWORD code)
{
    if (error) *error = "Unable to write the file " + path + ": " + SystemMessage(code);
}

// Creates a temporary file in `folder` under a name no other file has.
HANDLE CreateTemporary(const std::wstring& folder, std::wstring& name)
{
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        unsigned long long tag = ::GetTickCount64() * 131u + ::GetCurrentProcessId() * 7919u + attempt;
        name = folder + L"\\.wendax-" + std::to_wstring(tag % 1000000007ull) + L".tmp";
        HANDLE h = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return h;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error)
{
    std::wstring target = NativePath(path).wstring();
    std::wstring folder = NativePath(FolderOfPath(path)).wstring();
    std::wstring temp;
    HANDLE h = CreateTemporary(folder, temp);
    if (h == INVALID_HANDLE_VALUE) {
        SetError(error, path, ::GetLastError());
        return false;
    }
    const char* p = content.data();
    size_t left = content.size();
    DWORD failure = 0;
    while (left > 0 && failure == 0) {
        DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!::WriteFile(h, p, chunk, &written, nullptr)) failure = ::GetLastError();
        p += written;
        left -= written;
    }
    if (failure == 0 && !::FlushFileBuffers(h)) failure = ::GetLastError();
    if (!::CloseHandle(h) && failure == 0) failure = ::GetLastError();
    if (failure != 0) {
        ::DeleteFileW(temp.c_str());
        SetError(error, path, failure);
        return false;
    }
    DWORD attributes = ::GetFileAttributesW(target.c_str());
    bool replaced = false;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // A folder in the file's place is never replaced.
        ::DeleteFileW(temp.c_str());
        SetError(error, path, ERROR_ACCESS_DENIED);
        return false;
    }
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        replaced = ::ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                  nullptr) != 0;
    }
    if (!replaced && !::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DWORD code = ::GetLastError();
        ::DeleteFileW(temp.c_str());
        SetError(error, path, code);
        return false;
    }
    // ReplaceFileW keeps them already; a file moved in over the old one gets them here.
    const DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                       FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (attributes != INVALID_FILE_ATTRIBUTES && (::GetFileAttributesW(target.c_str()) & kept) != (attributes & kept))
        ::SetFileAttributesW(target.c_str(), (attributes & kept) ? (attributes & kept) : FILE_ATTRIBUTE_NORMAL);
    return true;
}

#endif  // _WIN32
