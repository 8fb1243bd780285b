/*
 * Gets the program's arguments as UTF-8 and sets up the standard streams, with Windows-only code
 * and a plain fallback elsewhere.
 */
#include "platform/ProgramArguments.h"

#include "platform/NativePath.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        std::vector<std::string> args;
        for (int i = 1; i < count; ++i) args.push_back(Utf8Path(std::filesystem::path(wide[i])));
        ::LocalFree(wide);
        return args;
    }
#endif
    // This fallback runs off Windows or when the wide call fails: argv without argv[0], and an
    // argc of 0 gives an empty list.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareStandardStreams()
{
#ifdef _WIN32
    ::SetConsoleOutputCP(CP_UTF8);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
#endif
}
