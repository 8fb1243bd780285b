#pragma once
// The options of one wendax-cli run, and their parsing from the command line.

#include <optional>
#include <string>
#include <vector>

struct CliOptions {
    std::string eventPath;
    std::string command;
    std::string commandArg;              // OUT.evt of "save"
    std::vector<std::string> files;      // FILE... of "import"
    std::optional<std::string> active;   // --active: exactly these fleets are active
    char fleet = 0;                      // --fleet, upper case; 0 when not given
    int race = 0;                        // --race 1 to 99; 0 when not given
    std::optional<std::string> name;     // --name
    bool total = false;                  // --total
    std::string settings = "3TTTTT";     // --settings, user-data report settings
    std::string header;                  // --header, user-data report header
    bool quiet = false;                  // --quiet
    std::optional<std::string> columns;  // --columns, CSV import column names
    bool help = false;                   // --help or -h: the usage, nothing else
};

// Parses the arguments after the program name. On a usage error returns false
// with `error` set to what is wrong.
bool ParseCliArgs(const std::vector<std::string>& args, CliOptions& options, std::string& error);

// The usage text printed with every usage error.
const char* CliUsage();
