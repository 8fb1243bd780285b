/*
 * Runs a program with its standard output and errors sent to files and waits for its exit code,
 * with one version for Windows and one for other systems. On Windows the arguments are quoted into
 * one command line for CreateProcessW, and the two file handles are passed on as inherited
 * handles. Elsewhere fork, dup2 and execv run the program directly, so `command[0]` must be a path
 * and is not looked up on PATH.
 */
#include "RunProgram.h"

#include "platform/NativePath.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifdef _WIN32

namespace {

// One argument as the C runtime's command line parser reads it back.
std::wstring QuoteArgument(const std::wstring& arg)
{
    // An argument that is not empty and has no space, tab, newline, vertical tab or quote is
    // passed as it is. An empty argument is still quoted, as "", so that it is kept.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each one is doubled and one more escapes
        // the quote, so a\"b becomes a\\\"b. Backslashes anywhere else are copied unchanged.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // Trailing backslashes come just before the closing quote, so they are doubled: an argument "a
    // b\" is written as "a b\\".
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

HANDLE OpenOutput(const std::string& path)
{
    // The TRUE marks the handle as inheritable, which the child needs because CreateProcessW is
    // called with handle inheritance on.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return ::CreateFileW(NativePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int RunProgram(const std::vector<std::string>& command, const std::string& folder, const std::string& outPath,
               const std::string& errPath)
{
    if (command.empty()) return -1;
    std::wstring line;
    for (const std::string& a : command) {
        if (!line.empty()) line += L' ';
        line += QuoteArgument(NativePath(a).wstring());
    }
    HANDLE out = OpenOutput(outPath);
    HANDLE err = OpenOutput(errPath);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = INVALID_HANDLE_VALUE;
    si.hStdOutput = out;
    si.hStdError = err;
    PROCESS_INFORMATION pi{};
    std::wstring dir = NativePath(folder).wstring();
    // If either file failed to open, CreateProcessW is never called and the result stays -1.
    BOOL started = out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
                   ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                    folder.empty() ? nullptr : dir.c_str(), &si, &pi);
    int status = -1;
    if (started) {
        ::WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD code = 0;
        if (::GetExitCodeProcess(pi.hProcess, &code)) status = static_cast<int>(code);
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    }
    if (out != INVALID_HANDLE_VALUE) ::CloseHandle(out);
    if (err != INVALID_HANDLE_VALUE) ::CloseHandle(err);
    return status;
}

#else

int RunProgram(const std::vector<std::string>& command, const std::string& folder, const std::string& outPath,
               const std::string& errPath)
{
    if (command.empty()) return -1;
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // These failures happen in the child, so the parent gets exit code 127, not -1. The same
        // holds when execv fails.
        if (out < 0 || err < 0 || (!folder.empty() && ::chdir(folder.c_str()) != 0)) ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int raw = 0;
    // A wait cut short by a signal is retried.
    while (::waitpid(pid, &raw, 0) < 0)
        if (errno != EINTR) return -1;
    // A child ended by a signal gives -1.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

#endif
