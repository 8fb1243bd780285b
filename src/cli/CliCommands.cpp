/*
 * Holds the command line's name-to-handler table and the helpers around it. ParseCliArgs reads a
 * command's needs bits to check the positional arguments and options, and CheckCliArguments reads
 * them to check the race file. RunCli then calls the handler that FindCliCommand returns.
 * ApplyActiveFleets rewrites the fleets' active flags before the handler runs.
 */
#include "CliCommands.h"

#include "ComputeCli.h"
#include "CustomReportCli.h"
#include "ImportCli.h"
#include "ListingReportCli.h"
#include "PublishCli.h"
#include "ScoreReportCli.h"
#include "event/CWendaxDoc.h"

#include <cstdio>

namespace {

// save OUT.evt: Save As; OUT's base name becomes the event base name.
int SaveCommand(CliContext& ctx) { return ctx.doc.SaveFile(ctx.options.commandArg) ? 0 : 1; }

}  // namespace

// Only slots 1 to 26 are set or cleared, so slot 0 keeps its flags. With letters "AC", slots 1 and
// 3 become active and every other one loses the flag; then the active fleet list is rebuilt from
// the new flags.
void ApplyActiveFleets(CWendaxDoc& doc, const std::string& letters)
{
    for (int f = 1; f <= 26; ++f) {
        if (letters.find(CWendaxDoc::SlotLetter(f)) != std::string::npos) doc.control[f].flags |= kSlotActive;
        else doc.control[f].flags &= ~kSlotActive;
    }
    doc.RebuildActiveFleets();
}

int CliNotAvailable(CliContext& ctx)
{
    std::fprintf(ctx.err, "wendax: %s: not available yet\n", ctx.options.command.c_str());
    return 2;
}

// The table is built once, on the first call, and shared by every later one; entries without a
// needs value get 0.
const std::map<std::string, CliCommand>& CliCommandTable()
{
    static const std::map<std::string, CliCommand> table = {
        {"save", {SaveCommand, kCliNeedsArgument}},
        {"series", {CliSeries}},
        {"top", {CliTop}},
        {"starts", {CliStarts}},
        {"group", {CliGroup}},
        {"from", {CliFrom}},
        {"subseries", {CliSubSeries, kCliNeedsRace}},
        {"index", {CliIndex}},
        {"combined", {CliCombined}},
        {"race-summary", {CliRaceSummary, kCliNeedsRace}},
        {"race-fleet", {CliRaceFleet, kCliNeedsRace}},
        {"race-top", {CliRaceTop, kCliNeedsRace}},
        {"registration", {CliRegistration}},
        {"checkin", {CliCheckin}},
        {"userdata", {CliUserData}},
        {"properties", {CliProperties}},
        {"portsmouth", {CliPortsmouth}},
        {"compute", {CliCompute, kCliNeedsRace}},
        {"import", {CliImport, kCliNeedsFiles}},
        {"custom-registration", {CliCustomRegistration, kCliNeedsName}},
        {"custom-race", {CliCustomRace, kCliNeedsRace | kCliNeedsName}},
        {"custom-series", {CliCustomSeries, kCliNeedsName}},
        {"publish", {CliPublish, kCliNeedsArgument}},
    };
    return table;
}

// The match is exact and case-sensitive. The pointer points into the static table, so it stays
// valid; it is null for an unknown name.
const CliCommand* FindCliCommand(const std::string& name)
{
    const auto& table = CliCommandTable();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}
