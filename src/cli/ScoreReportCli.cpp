#include "ScoreReportCli.h"

#include "CliCommands.h"
#include "event/CWendaxDoc.h"
#include "reports/ScoreReportCommands.h"

#include <cstdio>

namespace {

int Run(CliContext& ctx, int id, ScoreReportArgs args = {})
{
    ReportStatus status = RunScoreReportCommand(ctx.doc, id, args, &ctx.pages);
    return status == kReportDone ? 0 : status == kReportWriteFailed ? 1 : 2;
}

ScoreReportArgs Named(const CliContext& ctx)
{
    ScoreReportArgs args;
    args.name = ctx.options.name.value_or("");
    return args;
}

ScoreReportArgs Race(const CliContext& ctx)
{
    ScoreReportArgs args;
    args.race = ctx.options.race;
    return args;
}

}  // namespace

int CliSeries(CliContext& ctx)
{
    if (!ctx.options.fleet) return Run(ctx, 32805);
    int fleet = ctx.options.fleet - '@';
    const evtControl* slot = ctx.doc.Slot(fleet);
    if (!slot || !(slot->flags & kSlotDefined)) {
        std::fprintf(ctx.err, "wendax: fleet %c is not defined\n", ctx.options.fleet);
        return 2;
    }
    ScoreReportArgs args;
    args.fleet = fleet;
    return Run(ctx, 32815, args);
}

int CliTop(CliContext& ctx) { return Run(ctx, 32806); }
int CliStarts(CliContext& ctx) { return Run(ctx, 32911); }
int CliGroup(CliContext& ctx) { return ctx.options.name ? Run(ctx, 32838, Named(ctx)) : Run(ctx, 32839); }
int CliFrom(CliContext& ctx) { return ctx.options.name ? Run(ctx, 32788, Named(ctx)) : Run(ctx, 32810); }
int CliSubSeries(CliContext& ctx) { return Run(ctx, 32905, Race(ctx)); }
int CliIndex(CliContext& ctx) { return Run(ctx, 32880); }

int CliCombined(CliContext& ctx)
{
    if (!ctx.options.name) return Run(ctx, 32882);
    int status = Run(ctx, 32893, Named(ctx));
    if (status == 2) std::fprintf(ctx.err, "wendax: no fleet list named %s\n", ctx.options.name->c_str());
    return status;
}

int CliRaceSummary(CliContext& ctx) { return Run(ctx, 32803, Race(ctx)); }
int CliRaceFleet(CliContext& ctx) { return Run(ctx, 32784, Race(ctx)); }
int CliRaceTop(CliContext& ctx) { return Run(ctx, 32804, Race(ctx)); }
