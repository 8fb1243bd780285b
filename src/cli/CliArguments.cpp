// The caller's arguments checked against the event before a command runs.
#include "CliCommands.h"
#include "event/CWendaxDoc.h"
#include "platform/SafeFile.h"

namespace {

// Fleet letters map to slots by their offset from '@': 'A' is slot 1, 'C' slot 3, 'Z' slot 26. A
// letter counts only when Slot gives a slot and its kSlotDefined bit is set.
bool FleetDefined(const CWendaxDoc& doc, char letter)
{
    const evtControl* slot = doc.Slot(letter - '@');
    return slot && (slot->flags & kSlotDefined);
}

// A name of a list record (the text before its first comma) equals `name`, ignoring case.
bool ListHas(const SRecord* list, const std::string& name)
{
    if (!list) return false;
    for (int i = 0; i < list->GetCount(); ++i)
        if (srec::EqualsNoCase(list->GetStr(i, 1), name)) return true;
    return false;
}

// Looks in the group lists of slots 0 to 26, slot 0 included, then in field 2 of each
// registration, skipping null entries; case is ignored.
bool GroupExists(const CWendaxDoc& doc, const std::string& name)
{
    for (int s = 0; s <= 26; ++s)
        if (ListHas(doc.control[s].groups.get(), name)) return true;
    for (const SRecord* r : doc.registrations)
        if (r && srec::EqualsNoCase(r->GetStr(2, 2), name)) return true;
    return false;
}

// Looks in the event's from list, then in field 4 of each registration; case is ignored.
bool ClubExists(const CWendaxDoc& doc, const std::string& name)
{
    if (ListHas(&doc.fromList, name)) return true;
    for (const SRecord* r : doc.registrations)
        if (r && srec::EqualsNoCase(r->Get(4), name)) return true;
    return false;
}

}  // namespace

// The checks run in a fixed order and the first failure returns: the --active letters one by one,
// --fleet, the --name of group or from, then the race file. Usage problems give 2, a missing race
// file 1.
int CheckCliArguments(const CWendaxDoc& doc, const CliOptions& options, std::string& message)
{
    if (options.active) {
        for (char c : *options.active) {
            if (FleetDefined(doc, c)) continue;
            message = std::string("fleet ") + c + " is not defined";
            return 2;
        }
    }
    if (options.fleet && !FleetDefined(doc, options.fleet)) {
        message = std::string("fleet ") + options.fleet + " is not defined";
        return 2;
    }
    if (options.name && options.command == "group" && !GroupExists(doc, *options.name)) {
        message = "no group named " + *options.name;
        return 2;
    }
    if (options.name && options.command == "from" && !ClubExists(doc, *options.name)) {
        message = "no from/club named " + *options.name;
        return 2;
    }
    const CliCommand* command = FindCliCommand(options.command);
    // Custom reports check their race themselves.
    const bool custom = options.command.rfind("custom-", 0) == 0;
    // A name missing from the table gives no command and skips this check, as do commands whose
    // handler is CliNotAvailable.
    if (command && (command->needs & kCliNeedsRace) && command->handler != CliNotAvailable && !custom) {
        std::string path = doc.RaceFilePath(options.race);
        if (!FileExists(path)) {
            message = "race file " + path + " does not exist";
            return 1;
        }
    }
    return 0;
}
