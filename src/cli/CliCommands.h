#pragma once
// The commands of wendax-cli: a table from command name to handler. A handler
// runs one command on the event that has been read and returns the exit status
// (0 ran, 1 a file could not be written, 2 usage).

#include "CliOptions.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class CWendaxDoc;
class Prompter;

// What a handler works with.
struct CliContext {
    CWendaxDoc& doc;
    const CliOptions& options;
    Prompter& prompter;
    // Pages written, in order; printed on stdout after the command. Pages that the
    // report writer entered in the event's report page list are printed as well.
    std::vector<std::string> pages;
    std::FILE* err = stderr;  // for the command line's own notes (messages go through the prompter)
};

using CliHandler = int (*)(CliContext& ctx);

// What a command needs on its command line.
enum : unsigned { kCliNeedsArgument = 0x1, kCliNeedsRace = 0x2, kCliNeedsName = 0x4, kCliNeedsFiles = 0x8 };

struct CliCommand {
    CliHandler handler;
    unsigned needs = 0;
};

const std::map<std::string, CliCommand>& CliCommandTable();
const CliCommand* FindCliCommand(const std::string& name);

// --active: exactly the fleets of these letters get slot flag 0x2, the others lose it.
void ApplyActiveFleets(CWendaxDoc& doc, const std::string& letters);

// Status of a command that is not built yet: says so on stderr, exit 2.
int CliNotAvailable(CliContext& ctx);

// Checks that the fleets (--active, --fleet), the group or club (--name of group and from)
// and the race file (--race) that the caller names exist in the event. Returns 0, or the
// exit status (2 usage, 1 a race file that does not exist) with `message` set.
int CheckCliArguments(const CWendaxDoc& doc, const CliOptions& options, std::string& message);
