// The command-line options: any argument list (one argument a line) parses or is refused
// with a message; nothing is run.
#include "CliOptions.h"
#include "FuzzCheck.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text = fuzz::Text(data, size);
    std::vector<std::string> args;
    size_t start = 0;
    while (start <= text.size() && args.size() < 64) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        args.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    CliOptions options;
    std::string error;
    bool ok = ParseCliArgs(args, options, error);
    if (!ok && error.empty()) {
        std::fprintf(stderr, "refused without a message\n");
        std::abort();
    }
    return 0;
}
