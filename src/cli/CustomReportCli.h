#pragma once
// custom-registration, custom-race, custom-series: run the stored custom report layout
// --name L as the layout dialog does when L is loaded and confirmed.

struct CliContext;

int CliCustomRegistration(CliContext& ctx);
int CliCustomRace(CliContext& ctx);
int CliCustomSeries(CliContext& ctx);
