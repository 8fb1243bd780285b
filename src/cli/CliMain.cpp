#include "CliMain.h"

#include "CliCommands.h"
#include "CliOptions.h"
#include "event/CWendaxDoc.h"
#include "platform/NativePath.h"
#include "platform/ProgramArguments.h"
#include "platform/Prompter.h"

#include <algorithm>
#include <filesystem>

int RunCli(int argc, char** argv)
{
    PrepareStandardStreams();
    return RunCli(ProgramArguments(argc, argv), stdout, stderr);
}

int RunCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    CliOptions options;
    std::string error;
    if (!ParseCliArgs(args, options, error)) {
        std::fprintf(err, "wendax: %s\n%s", error.c_str(), CliUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(CliUsage(), out);
        return 0;
    }

    StreamPrompter prompter(err, options.quiet);
    ScopedPrompter scope(prompter);
    // Pages are printed with their full paths, so the event is read by its full path.
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(NativePath(options.eventPath), ec);
    // '/' between the folders on every system (Windows takes it as well as '\\').
    if (!ec) {
        std::u8string text = full.lexically_normal().generic_u8string();
        options.eventPath.assign(text.begin(), text.end());
    }
    CWendaxDoc doc;
    if (!doc.ReadFile(options.eventPath)) return 1;

    // Fleets, names and races the caller gives must exist: no page of nothing is written.
    std::string refusal;
    int refused = CheckCliArguments(doc, options, refusal);
    if (refused != 0) {
        std::fprintf(err, "wendax: %s\n", refusal.c_str());
        std::fflush(err);
        return refused;
    }
    if (options.active) ApplyActiveFleets(doc, *options.active);

    const int pagesBefore = doc.reportPages.GetCount();
    CliContext ctx{doc, options, prompter, {}, err};
    int status = FindCliCommand(options.command)->handler(ctx);

    std::vector<std::string> pages = ctx.pages;
    for (int i = pagesBefore; i < doc.reportPages.GetCount(); ++i) {
        std::string page = doc.reportPages.GetStr(i);
        if (!page.empty() && std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    }
    for (const std::string& page : pages) std::fprintf(out, "%s\n", page.c_str());
    std::fflush(out);
    std::fflush(err);
    return status;
}
