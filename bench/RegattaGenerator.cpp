/*
 * Writes a synthetic regatta as text files: an event file with control lines and one registration
 * per boat, then one race file per race with a START line and shuffled finishes for each fleet.
 * One mt19937 seeded from the spec is drawn from by the event text first and then by each race in
 * turn, so the same spec always gives the same files, and changing the draw order or count
 * anywhere changes every later file. When asked, and only if Portsmouth or division fleets exist,
 * the written files are read back and ComputeFinishes rewrites each race.
 */
#include "RegattaGenerator.h"

#include "event/CWendaxDoc.h"
#include "platform/SafeFile.h"
#include "race/CRaceDoc.h"
#include "scoring/ComputeFinishes.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

enum class Kind { OneDesign, Portsmouth, Divisions };

// Fleets are laid out by index: with the defaults, 0 and 1 are Portsmouth, 2 is a division fleet,
// and 3 to 25 are one design.
Kind FleetKind(const RegattaSpec& spec, int f)
{
    if (f < spec.portsmouthFleets) return Kind::Portsmouth;
    if (f < spec.portsmouthFleets + spec.divisionFleets) return Kind::Divisions;
    return Kind::OneDesign;
}

// Fleet index and boat index give a unique number: f=25, b=119 gives 26*1000+120 = "26120".
std::string Sail(int f, int b) { return std::to_string((f + 1) * 1000 + b + 1); }

// The fleet field of a boat's finish: the letter, and its division for division fleets.
std::string FleetField(const RegattaSpec& spec, int f, int b)
{
    std::string s(1, static_cast<char>('A' + f));
    // Division fleets alternate boats between divisions 1 and 2, so f=2, b=3 gives "C2".
    if (FleetKind(spec, f) == Kind::Divisions) s += static_cast<char>('1' + b % 2);
    return s;
}

std::string EventText(const RegattaSpec& spec, std::mt19937& rng)
{
    std::string out = "ConTrol;Options;;0;F1;;;X.T.TTTTTTT.... FFFFFF..F...;0;;\r\n";
    out += "ConTrol;Score;@;0;" + std::to_string(spec.races) + ";2;;;;\r\n";
    for (int f = 0; f < spec.fleets; ++f) {
        char l = static_cast<char>('A' + f);
        out += std::string("ConTrol;Title;") + l + ";Fleet " + l + ";Synthetic Series;fleet" + l + ";;\r\n";
        Kind k = FleetKind(spec, f);
        if (k != Kind::OneDesign)
            out += std::string("ConTrol;Options;") + l + ";" + (k == Kind::Portsmouth ? "16" : "64") + ";F1;;0,0;\r\n";
    }
    out += "ConTrol;UserData;;;;;;;\r\n";
    std::uniform_int_distribution<int> pn(800, 1200), club(1, 40);
    for (int f = 0; f < spec.fleets; ++f) {
        for (int b = 0; b < spec.boats; ++b) {
            std::string reg = Sail(f, b) + ";Boat " + std::to_string(f) + "-" + std::to_string(b) + ";" +
                              FleetField(spec, f, b) + ";Skipper " + std::to_string(b) + ",Crew;Club " +
                              std::to_string(club(rng)) + ";";
            if (FleetKind(spec, f) == Kind::Portsmouth) {
                char field5[96];
                double n = pn(rng) / 10.0;
                // Handicap numbers come from 80.0 to 120.0; n=100.0 writes
                // "Dinghy,,DG,100.0,102.0,101.0,100.0,99.0".
                std::snprintf(field5, sizeof field5, "Dinghy,,DG,%.1f,%.1f,%.1f,%.1f,%.1f", n, n + 2, n + 1, n, n - 1);
                reg += field5;
            }
            out += reg + ";\r\n";
        }
    }
    return out;
}

std::string RaceText(const RegattaSpec& spec, int race, std::mt19937& rng)
{
    static const char* kStatus[] = {"DNF", "DSQ", "DNS", "OCS", "RAF", "DNC"};
    static const char* kOverride[] = {"RDG,=5", "DSQ,+2", "DNF,=12", "ZFP,-1"};
    std::uniform_real_distribution<double> unit(0, 1);
    std::string out = "ConTrol;;Title;Race " + std::to_string(race) + ";;R" + std::to_string(race) + ";;\r\n";
    // which finishes of this file get an override or a comment
    int total = spec.fleets * spec.boats;
    std::vector<int> overrides, comments;
    // The ternary keeps the range valid when a spec has no boats, which would otherwise give the
    // invalid range 0 to -1.
    std::uniform_int_distribution<int> any(0, total > 0 ? total - 1 : 0);
    // Indexes may repeat, and a repeated index marks its finish once, so a race can have fewer
    // marked finishes than asked.
    for (int k = 0; k < spec.overridesPerRace; ++k) overrides.push_back(any(rng));
    for (int k = 0; k < spec.commentsPerRace; ++k) comments.push_back(any(rng));

    for (int f = 0; f < spec.fleets; ++f) {
        char l = static_cast<char>('A' + f);
        std::vector<int> order(spec.boats);
        for (int b = 0; b < spec.boats; ++b) order[b] = b;
        std::shuffle(order.begin(), order.end(), rng);
        std::vector<std::string> lines;
        int entered = 0;
        // Each fleet's clock starts 2400 above the 36000 written in its START line and grows by 1
        // to 20 per timed finish, so times rise in finishing order.
        int clock = 36000 + 2400;
        for (int b : order) {
            std::string rec = Sail(f, b) + ";" + FleetField(spec, f, b) + ";";
            std::string status;
            if (unit(rng) < spec.statusRate) status = kStatus[rng() % 6];
            int index = f * spec.boats + b;
            // An override replaces any status drawn just before.
            if (std::find(overrides.begin(), overrides.end(), index) != overrides.end()) status = kOverride[rng() % 4];
            // Only finishes with no status, RDG or ZFP carry a time.
            bool timed = status.empty() || status.rfind("RDG", 0) == 0 || status.rfind("ZFP", 0) == 0;
            if (timed) {
                clock += 1 + static_cast<int>(rng() % 20);
                rec += std::to_string(clock);
            }
            rec += ";" + status + ";";
            if (std::find(comments.begin(), comments.end(), index) != comments.end()) rec += "Protest heard;";
            // The count written in the START line leaves out DNC boats.
            if (status.rfind("DNC", 0) != 0) ++entered;
            lines.push_back(rec);
        }
        std::string fleetField(1, l);
        if (FleetKind(spec, f) == Kind::Divisions) fleetField += ",12";
        // Finishes are collected first because the START line needs the entered count, yet must
        // come before them.
        out += "START;" + fleetField + ";" + std::to_string(entered) + ";" + std::to_string(race) +
               ";2026/06/01,36000;5.0,1;" + std::to_string(rng() % 8) + ",NE;" + (f == 0 ? "Shifty breeze;" : "") +
               "\r\n";
        for (const std::string& line : lines) out += line + "\r\n";
    }
    return out;
}

}  // namespace

RegattaSpec RegattaGenerator::Regatta() { return RegattaSpec(); }

RegattaSpec RegattaGenerator::SingleFleet()
{
    RegattaSpec s;
    s.fleets = 1;
    s.boats = 500;
    s.races = 40;
    s.portsmouthFleets = 0;
    s.divisionFleets = 0;
    return s;
}

std::string RegattaGenerator::Write(const std::string& folder, const std::string& name, const RegattaSpec& spec)
{
    std::mt19937 rng(spec.seed);
    std::string base = folder + "/" + name;
    std::string eventPath = base + ".evt";
    if (!WriteFileAtomically(eventPath, EventText(spec, rng))) return "";
    // Race files stop at 99 because the suffix holds two digits.
    for (int r = 1; r <= spec.races && r <= 99; ++r) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, ".r%02d", r);
        // Any failed write returns "", leaving files written before it in the folder.
        if (!WriteFileAtomically(base + suffix, RaceText(spec, r, rng))) return "";
    }
    // The event is read back from disk so that ComputeFinishes sees the files just written.
    if (spec.computeFinishes && spec.portsmouthFleets + spec.divisionFleets > 0) {
        CWendaxDoc event;
        if (!event.ReadFile(eventPath)) return "";
        for (int r = 1; r <= spec.races && r <= 99; ++r) {
            CRaceDoc race;
            if (!race.OpenFile(event.RaceFilePath(r))) return "";
            ComputeFinishes::Run(race, event);
            if (!race.WriteBack()) return "";
        }
    }
    return eventPath;
}
