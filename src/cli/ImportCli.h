#pragma once
// The wendax-cli handler of the registration import.

struct CliContext;

// Reads every FILE by its ending, takes each candidate through the registration
// editor's checks (refused ones reported), then saves the event in place.
int CliImport(CliContext& ctx);
