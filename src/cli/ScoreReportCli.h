#pragma once
// The wendax-cli handlers of the series, race, index and combined report commands.

struct CliContext;

int CliSeries(CliContext& ctx);       // 32805, or 32815 with --fleet
int CliTop(CliContext& ctx);          // 32806
int CliStarts(CliContext& ctx);       // 32911
int CliGroup(CliContext& ctx);        // 32838 with --name, else 32839
int CliFrom(CliContext& ctx);         // 32788 with --name, else 32810
int CliSubSeries(CliContext& ctx);    // 32905 for --race
int CliIndex(CliContext& ctx);        // 32880
int CliCombined(CliContext& ctx);     // 32882, or 32893 with --name
int CliRaceSummary(CliContext& ctx);  // 32803 for --race
int CliRaceFleet(CliContext& ctx);    // 32784 for --race
int CliRaceTop(CliContext& ctx);      // 32804 for --race
