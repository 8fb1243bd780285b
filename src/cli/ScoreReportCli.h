#pragma once
// The wendax-cli handlers of the series, race, index and combined report commands.

struct CliContext;

int CliSeries(CliContext& ctx);       // ReportSeriesActive, or ReportSeriesFleet with --fleet
int CliTop(CliContext& ctx);          // ReportSeriesTop
int CliStarts(CliContext& ctx);       // ReportSeriesStarts
int CliGroup(CliContext& ctx);        // ReportGroup with --name, else ReportGroupAll
int CliFrom(CliContext& ctx);         // ReportFrom with --name, else ReportFromAll
int CliSubSeries(CliContext& ctx);    // ReportSubSeries for --race
int CliIndex(CliContext& ctx);        // ReportIndexPage
int CliCombined(CliContext& ctx);     // ReportCombined, or ReportCombinedList with --name
int CliRaceSummary(CliContext& ctx);  // ReportRaceSummary for --race
int CliRaceFleet(CliContext& ctx);    // ReportRaceByFleet for --race
int CliRaceTop(CliContext& ctx);      // ReportRaceTop for --race
