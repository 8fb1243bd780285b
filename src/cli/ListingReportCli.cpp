/*
 * Maps the listing report commands onto their report functions and returns the report status as
 * the exit status. The registration, check-in and user-data reports take their settings from
 * ArgsOf and go through Finish, which adds a note when the --name fleet list is unknown.
 */
#include "ListingReportCli.h"

#include "CliCommands.h"
#include "reports/CheckinReport.h"
#include "reports/PropertiesReport.h"
#include "reports/RegistrationReport.h"
#include "reports/UserDataReport.h"

#include <cstdio>

namespace {

ReportArgs ArgsOf(const CliContext& ctx)
{
    ReportArgs args;
    args.total = ctx.options.total;
    // Without --name the fleet list is empty.
    args.fleetList = ctx.options.name.value_or("");
    args.userDataSettings = ctx.options.settings;
    args.userDataHeader = ctx.options.header;
    return args;
}

int Finish(CliContext& ctx, int status)
{
    if (status == kReportBadArgument && ctx.options.name)
        std::fprintf(ctx.err, "wendax: no fleet list named %s\n", ctx.options.name->c_str());
    return status;
}

}  // namespace

int CliRegistration(CliContext& ctx) { return Finish(ctx, ReportRegistration(ctx.doc, ArgsOf(ctx), &ctx.pages)); }
int CliCheckin(CliContext& ctx) { return Finish(ctx, ReportCheckin(ctx.doc, ArgsOf(ctx), &ctx.pages)); }
int CliUserData(CliContext& ctx) { return Finish(ctx, ReportUserData(ctx.doc, ArgsOf(ctx), &ctx.pages)); }
int CliProperties(CliContext& ctx) { return ReportProperties(ctx.doc, ctx.options.total, &ctx.pages); }
int CliPortsmouth(CliContext& ctx) { return ReportPortsmouth(ctx.doc, &ctx.pages); }
