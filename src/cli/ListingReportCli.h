#pragma once
// The wendax-cli handlers of the registration, check-in, user-data, properties and
// Portsmouth report commands.

struct CliContext;

int CliRegistration(CliContext& ctx);  // 32789; 32801 with --total; 32891 with --name
int CliCheckin(CliContext& ctx);       // 32790; 32807 with --total; 32890 with --name
int CliUserData(CliContext& ctx);      // 32895; 32896 with --total; 32897 with --name
int CliProperties(CliContext& ctx);    // 32834; 32829 with --total
int CliPortsmouth(CliContext& ctx);    // 32913
