#pragma once
// The wendax-cli handlers of the registration, check-in, user-data, properties and
// Portsmouth report commands.

struct CliContext;

int CliRegistration(CliContext& ctx);  // ReportRegistration: by fleet, --total, or the --name fleet list
int CliCheckin(CliContext& ctx);       // ReportCheckin: by fleet, --total, or the --name fleet list
int CliUserData(CliContext& ctx);      // ReportUserData: by fleet, --total, or the --name fleet list
int CliProperties(CliContext& ctx);    // ReportProperties: the event, or with --total every active fleet
int CliPortsmouth(CliContext& ctx);    // ReportPortsmouth
