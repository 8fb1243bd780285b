#pragma once
// The wendax-cli handler of Compute Finishes for one race.

struct CliContext;

// Compute Finishes for every active fleet of race --race, then the race file is saved.
int CliCompute(CliContext& ctx);
