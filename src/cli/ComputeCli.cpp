/*
 * Runs Compute Finishes on the race given by --race and saves the race file; exit 1 when the race
 * is not marked as existing or the save fails.
 */
#include "ComputeCli.h"

#include "CliCommands.h"
#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "scoring/ComputeFinishes.h"

#include <cstdio>

int CliCompute(CliContext& ctx)
{
    CRaceDoc race(ctx.doc, ctx.options.race);
    if (!(ctx.doc.raceStatus[ctx.options.race].state & kRaceExists)) {
        std::fprintf(ctx.err, "wendax: race file %s does not exist\n", ctx.doc.RaceFilePath(ctx.options.race).c_str());
        return 1;
    }
    ComputeFinishes::Run(race, ctx.doc);
    return race.Save() ? 0 : 1;
}
