/*
 * Gives the three custom report commands one shared path that differs only in the report kind.
 * RunCustom checks the layout name, an optional --fleet and, for the race kind, the race file. It
 * then runs the stored layout and appends the written pages to ctx.pages.
 */
#include "CustomReportCli.h"

#include "CliCommands.h"
#include "event/CWendaxDoc.h"
#include "reports/CustomReport.h"

#include <cstdio>
#include <filesystem>

namespace {

int RunCustom(CliContext& ctx, int kind)
{
    const std::string name = ctx.options.name.value_or("");
    if (FindCustomLayout(ctx.doc, name) < 0) {
        std::fprintf(ctx.err, "wendax: the event has no custom report layout named \"%s\"\n%s", name.c_str(),
                     CliUsage());
        return 2;
    }
    CustomRunArgs args;
    if (ctx.options.fleet) {
        // 'A' gives fleet 1, as elsewhere in the command line.
        int fleet = ctx.options.fleet - '@';
        const evtControl* slot = ctx.doc.Slot(fleet);
        if (!slot || !(slot->flags & kSlotDefined)) {
            std::fprintf(ctx.err, "wendax: fleet %c is not defined\n%s", ctx.options.fleet, CliUsage());
            return 2;
        }
        args.currentFleet = fleet;
    }
    if (kind == kCustomRace) {
        args.race = ctx.options.race;
        std::error_code ec;
        // The error_code form does not throw; a file that cannot be examined counts as missing.
        if (!std::filesystem::exists(ctx.doc.RaceFilePath(args.race), ec)) {
            std::fprintf(ctx.err, "wendax: race %d has no race file (%s)\n", args.race,
                         ctx.doc.RaceFilePath(args.race).c_str());
            return 1;
        }
    }
    ReportStatus status = RunStoredCustomReport(ctx.doc, kind, name, args, &ctx.pages);
    // Done gives 0, a write failure 1, and every other status 2.
    return status == kReportDone ? 0 : status == kReportWriteFailed ? 1 : 2;
}

}  // namespace

int CliCustomRegistration(CliContext& ctx) { return RunCustom(ctx, kCustomRegistration); }
int CliCustomRace(CliContext& ctx) { return RunCustom(ctx, kCustomRace); }
int CliCustomSeries(CliContext& ctx) { return RunCustom(ctx, kCustomSeries); }
