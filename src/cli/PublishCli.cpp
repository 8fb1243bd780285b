#include "PublishCli.h"

#include "CliCommands.h"
#include "platform/NativePath.h"
#include "reports/Publish.h"

#include <filesystem>

int CliPublish(CliContext& ctx)
{
    // Pages are printed with their full paths, so the folder is taken by its full path.
    std::string folder = ctx.options.commandArg;
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(NativePath(folder), ec);
    if (!ec) folder = Utf8Path(full.lexically_normal());
#ifdef _WIN32
    // One separator in every path printed: the pages are joined to the folder with '/'.
    for (char& c : folder)
        if (c == '\\') c = '/';
#endif
    PublishResult result = PublishSite(ctx.doc, folder);
    ctx.pages.insert(ctx.pages.end(), result.written.begin(), result.written.end());
    return result.status == kReportDone ? 0 : 1;
}
