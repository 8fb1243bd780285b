/*
 * Runs each score report command of wendax-cli. Every handler reads the parsed options in the
 * context, chooses the fleet, named or whole-event form of its report, and passes the document and
 * the context's page list to the report function. Each report status goes through Exit, so a
 * handler yields 0, 1 or 2. CliSeries and CliCombined are the only handlers that also write a
 * message to the context's error stream.
 */
#include "ScoreReportCli.h"

#include "CliCommands.h"
#include "event/CWendaxDoc.h"
#include "reports/ScoreReportCommands.h"

#include <cstdio>
#include <string>

namespace {

// The exit status of a report: 0 done, 1 a page could not be written, 2 a bad argument.
int Exit(ReportStatus status) { return status == kReportDone ? 0 : status == kReportWriteFailed ? 1 : 2; }

// An absent --name gives an empty string, but each caller checks that the option is present first.
std::string Name(const CliContext& ctx) { return ctx.options.name.value_or(""); }

}  // namespace

int CliSeries(CliContext& ctx)
{
    if (!ctx.options.fleet) return Exit(ReportSeriesActive(ctx.doc, &ctx.pages));
    // '@' comes just before 'A', so 'A' gives slot 1 and 'Z' gives slot 26.
    int fleet = ctx.options.fleet - '@';
    const evtControl* slot = ctx.doc.Slot(fleet);
    // A fleet whose slot is missing or not marked defined ends the command with status 2 before
    // any report runs.
    if (!slot || !(slot->flags & kSlotDefined)) {
        std::fprintf(ctx.err, "wendax: fleet %c is not defined\n", ctx.options.fleet);
        return 2;
    }
    return Exit(ReportSeriesFleet(ctx.doc, fleet, &ctx.pages));
}

int CliTop(CliContext& ctx) { return Exit(ReportSeriesTop(ctx.doc, &ctx.pages)); }
int CliStarts(CliContext& ctx) { return Exit(ReportSeriesStarts(ctx.doc, &ctx.pages)); }

int CliGroup(CliContext& ctx)
{
    if (ctx.options.name) return Exit(ReportGroup(ctx.doc, Name(ctx), &ctx.pages));
    return Exit(ReportGroupAll(ctx.doc, &ctx.pages));
}

int CliFrom(CliContext& ctx)
{
    if (ctx.options.name) return Exit(ReportFrom(ctx.doc, Name(ctx), &ctx.pages));
    return Exit(ReportFromAll(ctx.doc, &ctx.pages));
}

int CliSubSeries(CliContext& ctx) { return Exit(ReportSubSeries(ctx.doc, ctx.options.race, &ctx.pages)); }
int CliIndex(CliContext& ctx) { return Exit(ReportIndexPage(ctx.doc, &ctx.pages)); }

int CliCombined(CliContext& ctx)
{
    if (!ctx.options.name) return Exit(ReportCombined(ctx.doc, &ctx.pages));
    int status = Exit(ReportCombinedList(ctx.doc, Name(ctx), &ctx.pages));
    if (status == 2) std::fprintf(ctx.err, "wendax: no fleet list named %s\n", ctx.options.name->c_str());
    return status;
}

int CliRaceSummary(CliContext& ctx) { return Exit(ReportRaceSummary(ctx.doc, ctx.options.race, &ctx.pages)); }
int CliRaceFleet(CliContext& ctx) { return Exit(ReportRaceByFleet(ctx.doc, ctx.options.race, &ctx.pages)); }
int CliRaceTop(CliContext& ctx) { return Exit(ReportRaceTop(ctx.doc, ctx.options.race, &ctx.pages)); }
