// The event document's model: defaults, slots, lookups, registration iterators,
// counting and the race file status. Reading and writing the event file are in EventFile.cpp.
#include "event/CWendaxDoc.h"

#include "event/RegField.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

// Everything else keeps its member default; only the score codes need parsing.
CWendaxDoc::CWendaxDoc() { scoreCodes.Parse(kDefaultScoreCodes); }

CWendaxDoc::~CWendaxDoc()
{
    registrations.RemoveAll();
    customReports.RemoveAll();
    portsmouth.RemoveAll();
}

int CWendaxDoc::SlotIndex(int fleet)
{
    // Upper- and lower-case letters fold onto the same slot. 'A' (65) gives 1, 'a' (97) gives
    // 97-64-32 = 1 and '@' gives 0. Numbers 0 to 26 pass through, and anything outside 0..26 after
    // folding gives -1.
    if (fleet > 63) fleet -= 64;
    if (fleet > 31) fleet -= 32;
    return fleet >= 0 && fleet <= 26 ? fleet : -1;
}

evtControl* CWendaxDoc::Slot(int fleet)
{
    int i = SlotIndex(fleet);
    return i < 0 ? nullptr : &control[i];
}

const evtControl* CWendaxDoc::Slot(int fleet) const
{
    int i = SlotIndex(fleet);
    return i < 0 ? nullptr : &control[i];
}

void CWendaxDoc::SetOptionFlag(EventOption option, char c)
{
    const int pos = static_cast<int>(option);
    if (pos < 0 || pos >= kEventOptionRoom) return;
    // Padding with '.' makes the new gaps read exactly as OptionAt reads positions beyond the
    // string.
    if (pos >= static_cast<int>(optionFlags.size())) optionFlags.resize(pos + 1, '.');
    optionFlags[pos] = c;
}

SRecord* CWendaxDoc::GetFleetRecord(int kind, int fleet)
{
    evtControl* slot = Slot(fleet);
    if (!slot) return nullptr;
    switch (kind) {
    case 0: return slot->title.get();
    case 16:
        // A fleet without its own groups falls back to slot 0, but only when the event has its own
        // groups; otherwise the result is null.
        if ((slot->flags & kSlotOwnGroups) && slot->groups) return slot->groups.get();
        if (control[0].flags & kSlotOwnGroups) return control[0].groups.get();
        return nullptr;
    case 96:
        if ((slot->flags & kSlotOwnReport) && slot->reportControl) return slot->reportControl.get();
        if (control[0].flags & kSlotOwnReport) return control[0].reportControl.get();
        return nullptr;
    default: return nullptr;
    }
}

const std::string& CWendaxDoc::RebuildActiveFleets()
{
    m_activeFleets.clear();
    for (int f = 1; f <= 26 && m_activeFleets.size() < 32; ++f)
        if (control[f].flags & kSlotActive) m_activeFleets += SlotLetter(f);
    return m_activeFleets;
}

SRecord* CWendaxDoc::NextActiveRegistration(bool upperCase)
{
    // The letters follow the slots' flags as they are now.
    RebuildActiveFleets();
    while (m_regCursor >= 0 && m_regCursor < registrations.GetCount()) {
        SRecord* r = registrations.GetRecord(m_regCursor++);
        if (!r) continue;
        std::string letters = RegStr(*r, kRegFleetLetters);
        // Without upper-casing, the lower-case letters of Extra registrations never match, because
        // the active letters are upper case.
        if (upperCase)
            for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char c : letters)
            if (std::isalpha(static_cast<unsigned char>(c)) && m_activeFleets.find(c) != std::string::npos) return r;
    }
    return nullptr;
}

SRecord* CWendaxDoc::NextFleetRegistration(int fleet)
{
    while (m_regCursor >= 0 && m_regCursor < registrations.GetCount()) {
        SRecord* r = registrations.GetRecord(m_regCursor++);
        if (!r) continue;
        // Fleet 0 returns every non-null registration.
        if (fleet == 0) return r;
        std::string letters = RegStr(*r, kRegFleetLetters);
        char wanted;
        // A slot number matches its letter in either case, so 3 finds "C" and "c". A character
        // argument must match exactly, so 'c' finds only Extra registrations in C.
        if (fleet >= 1 && fleet <= 27) {
            wanted = static_cast<char>(fleet + 64);
            for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else {
            wanted = static_cast<char>(fleet);
        }
        if (wanted != 0 && letters.find(wanted) != std::string::npos) return r;
    }
    return nullptr;
}

SRecord* CWendaxDoc::FindRegistration(const char* key, int fleet)
{
    // This restarts the shared cursor, so a scan in progress loses its place.
    ResetRegistrations();
    while (SRecord* r = NextFleetRegistration(fleet))
        if (r->MatchesBoat(key)) return r;
    return nullptr;
}

void CWendaxDoc::CountRegistration(const char* fleetLetters, int amount)
{
    if (!fleetLetters) return;
    // Letters after the first comma are a group name and are not counted.
    for (const char* p = fleetLetters; *p && *p != ','; ++p) {
        char c = *p;
        evtControl* slot;
        // Upper case counts a registration and lower case an Extra one, so "Ab,Juniors" with
        // amount 1 adds to A's regCount and B's extraCount. A negative amount takes away, and
        // kSlotHasBoats follows whether the two counts still sum to at least 1.
        if (c >= 'A' && c <= 'Z') {
            slot = &control[c - '@'];
            slot->regCount += amount;
        } else if (c >= 'a' && c <= 'z') {
            slot = &control[c - '`'];
            slot->extraCount += amount;
        } else {
            continue;
        }
        if (slot->regCount + slot->extraCount >= 1) slot->flags |= kSlotHasBoats;
        else slot->flags &= ~kSlotHasBoats;
    }
}

SRecord& CWendaxDoc::CollectClubs()
{
    // scratch is shared with CollectGroups, so the contents behind the returned reference change
    // with the next collect.
    scratch.RemoveAll();
    ResetRegistrations();
    while (SRecord* r = NextActiveRegistration(true)) scratch.FindOrAdd(RegGet(*r, kRegFrom));
    scratch.Sort(false);
    return scratch;
}

SRecord& CWendaxDoc::CollectGroups()
{
    scratch.RemoveAll();
    for (const evtControl& slot : control) {
        // Slot 0 is scanned as well and, like the fleets, must be active and have its own groups.
        if (!(slot.flags & kSlotActive) || !(slot.flags & kSlotOwnGroups) || !slot.groups) continue;
        for (int i = 0; i < slot.groups->GetCount(); ++i) {
            if (!slot.groups->HasValue(i)) continue;
            std::string name = slot.groups->GetStr(i, 1);
            if (!name.empty()) scratch.FindOrAdd(name);
        }
    }
    scratch.Sort(false);
    return scratch;
}

std::string CWendaxDoc::RaceFilePath(int race) const
{
    char suffix[16];
    // Race 3 gives the base name plus ".r03"; the number always has at least two digits.
    std::snprintf(suffix, sizeof suffix, ".r%02d", race);
    return m_baseName + suffix;
}

void CWendaxDoc::CheckRaceFile(int race)
{
    if (m_baseName.empty() || race < 1 || race > 99) return;
    struct stat st {};
    std::string path = RaceFilePath(race);
    // This only adds bits and never clears any.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    raceStatus[race].state |= kRaceExists;
    raceStatus[race].fileTime = st.st_mtime;
    // An existing race file makes the next race openable: with files for races 1 and 2, races 1, 2
    // and 3 can be opened.
    if (race < 99) raceStatus[race + 1].state |= kRaceOpenable;
}

void CWendaxDoc::CheckRaceFiles()
{
    // Race 1 can always be opened, even when no race files exist.
    raceStatus[1].state |= kRaceOpenable;
    for (int r = 1; r <= 99; ++r) CheckRaceFile(r);
}

std::string CWendaxDoc::BaseOf(const std::string& path)
{
    // Only a '.' in the file name itself starts the extension.
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // "/ev.d/x" has its last '.' before the last '/' and comes back whole, while "x.evt" gives
    // "x".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string CWendaxDoc::Folder() const
{
    // Without a path name, the base name is used.
    const std::string& p = PathName().empty() ? m_baseName : PathName();
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    // "/x.evt" gives "/", and "x.evt" gives ".".
    if (slash == 0) return "/";
    return p.substr(0, slash);
}
