/*
 * Turns the arguments after the program name into CliOptions in one pass, and holds the usage
 * text. Options and positional arguments may come in any order; the positionals are collected and
 * checked last, against the needs bits of the command found in CliCommandTable. The first problem
 * met ends parsing with false and an error text, so later checks are not reached.
 */
#include "CliOptions.h"

#include "CliCommands.h"

#include <cctype>

namespace {

// Accepts one to three ASCII digits, so std::stoi can neither throw nor overflow: "007" gives 7,
// while "1000" and "+5" are refused here.
bool IsNumber(const std::string& s)
{
    if (s.empty() || s.size() > 3) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool ParseCliArgs(const std::vector<std::string>& args, CliOptions& o, std::string& error)
{
    std::vector<std::string> positional;
    // --help or -h anywhere returns at once with success, so arguments after it are not checked;
    // an error met before it still wins.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            return true;
        }
        // Anything not starting with "--" is positional, including single-dash words other than -h
        // and a lone "-".
        if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
            positional.push_back(a);
            continue;
        }
        if (a == "--total") {
            o.total = true;
            continue;
        }
        if (a == "--quiet") {
            o.quiet = true;
            continue;
        }
        // A value option takes the next argument as it is, even one starting with "--": "--name
        // --total" sets name to "--total".
        const bool takesValue = a == "--active" || a == "--fleet" || a == "--race" || a == "--name" ||
                                a == "--settings" || a == "--header" || a == "--columns";
        if (!takesValue) {
            error = "unknown option " + a;
            return false;
        }
        if (i + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return false;
        }
        const std::string& v = args[++i];
        // Every character must be a letter before any is taken, and the letters are then
        // upper-cased. An empty value passes and gives an empty list; a repeated option replaces
        // the earlier one.
        if (a == "--active") {
            for (char c : v)
                if (!std::isalpha(static_cast<unsigned char>(c))) {
                    error = "--active takes fleet letters A to Z";
                    return false;
                }
            std::string letters;
            for (char c : v) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            o.active = letters;
        } else if (a == "--fleet") {
            if (v.size() != 1 || !std::isalpha(static_cast<unsigned char>(v[0]))) {
                error = "--fleet takes one fleet letter A to Z";
                return false;
            }
            o.fleet = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])));
        } else if (a == "--race") {
            // A non-number becomes 0, so it fails the range test with the same message: "0", "abc"
            // and "100" are all refused.
            int n = IsNumber(v) ? std::stoi(v) : 0;
            if (n < 1 || n > 99) {
                error = "--race takes a race number 1 to 99";
                return false;
            }
            o.race = n;
        } else if (a == "--name") {
            o.name = v;
        } else if (a == "--columns") {
            o.columns = v;
        } else if (a == "--settings") {
            o.settings = v;
        } else {
            o.header = v;
        }
    }
    if (positional.size() < 2) {
        error = positional.empty() ? "no event file given" : "no command given";
        return false;
    }
    // The event file is always the first positional and the command the second.
    o.eventPath = positional[0];
    o.command = positional[1];
    const CliCommand* cmd = FindCliCommand(o.command);
    if (!cmd) {
        error = "unknown command " + o.command;
        return false;
    }
    // A files command takes every remaining positional as a file and returns here, so the race and
    // name checks below do not apply to it.
    if (cmd->needs & kCliNeedsFiles) {
        if (positional.size() < 3) {
            error = o.command + " needs at least one file";
            return false;
        }
        o.files.assign(positional.begin() + 2, positional.end());
        return true;
    }
    // This count includes the event file and the command. "ev.evt save out.evt" has 3 because save
    // needs an argument, while "ev.evt series x" is refused with "unexpected argument x".
    size_t expected = (cmd->needs & kCliNeedsArgument) ? 3 : 2;
    if (positional.size() < expected) {
        error = o.command + (o.command == "publish" ? " needs a folder" : " needs a file name");
        return false;
    }
    if (positional.size() > expected) {
        error = "unexpected argument " + positional[expected];
        return false;
    }
    if (expected == 3) o.commandArg = positional[2];
    if ((cmd->needs & kCliNeedsRace) && o.race == 0) {
        error = o.command + " needs --race N";
        return false;
    }
    if ((cmd->needs & kCliNeedsName) && !o.name) {
        error = o.command + " needs --name L";
        return false;
    }
    return true;
}

// The command list is written out by hand, not made from CliCommandTable; the string literal lives
// for the whole program.
const char* CliUsage()
{
    return "usage: wendax-cli EVENT.evt COMMAND [OPTIONS]\n"
           "commands:\n"
           "  save OUT.evt      write the event file to OUT.evt\n"
           "  series            score the active fleets (--fleet X: one fleet)\n"
           "  top               score the top finishers\n"
           "  starts            starts and messages\n"
           "  group             group report (--name G) or all groups\n"
           "  from              from/club report (--name F) or all clubs\n"
           "  subseries         score a sub-series (--race N); writes its series records into the race file\n"
           "  index             index page\n"
           "  combined          combined report (--name L: fleet list)\n"
           "  race-summary      race summary (--race N)\n"
           "  race-fleet        race report by fleet (--race N)\n"
           "  race-top          top finishers of a race (--race N)\n"
           "  registration      registration list (--total, --name L)\n"
           "  checkin           check-in sheet (--total, --name L)\n"
           "  userdata          user data report (--total, --name L, --settings S, --header TEXT)\n"
           "  properties        report properties (--total: with every active fleet)\n"
           "  portsmouth        Portsmouth report\n"
           "  compute           compute finishes of race --race N; writes the ranking records into the race file\n"
           "  import FILE...    import registrations from .evt, .ref and .csv files\n"
           "                    (--fleet X, --name G: default fleet and group; --columns LIST)\n"
           "  publish DIR       write the whole results site into DIR (only pages that changed)\n"
           "  custom-registration, custom-race, custom-series\n"
           "                    run the custom report layout --name L (race kind with --race N;\n"
           "                    --fleet X: the fleet a level-less series or race body uses)\n"
           "options:\n"
           "  --active LETTERS  exactly these fleets are active\n"
           "  --fleet X         the fleet of a one-fleet command\n"
           "  --race N          the race number, 1 to 99\n"
           "  --name TEXT       group, from/club, fleet list or custom layout name\n"
           "  --total           the \"Total ...\" form of a report\n"
           "  --settings S      user-data report settings (default 3TTTTT)\n"
           "  --header TEXT     user-data report header\n"
           "  --quiet           do not print message texts (errors are always printed)\n"
           "  --columns LIST    CSV import: field names of columns A, B, ... (skip: not imported)\n"
           "  --help, -h        print this usage\n";
}
