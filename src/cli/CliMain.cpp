#include "CliMain.h"

#include "CliCommands.h"
#include "CliOptions.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"

#include <algorithm>

int RunCli(int argc, char** argv)
{
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunCli(args, stdout, stderr);
}

int RunCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    CliOptions options;
    std::string error;
    if (!ParseCliArgs(args, options, error)) {
        std::fprintf(err, "wendax-cli: %s\n%s", error.c_str(), CliUsage());
        return 2;
    }

    StreamPrompter prompter(err, options.quiet);
    ScopedPrompter scope(prompter);
    CWendaxDoc doc;
    if (!doc.ReadFile(options.eventPath)) return 1;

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
