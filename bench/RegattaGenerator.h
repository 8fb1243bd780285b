#pragma once
// RegattaGenerator: writes a synthetic regatta (an event file and its race files) into a
// folder, for benchmarks and for trying the program on a large event. The same spec and
// seed always give the same files.

#include <string>

struct RegattaSpec {
    int fleets = 26;           // fleets A, B, ... (at most 26)
    int boats = 120;           // boats per fleet
    int races = 30;            // race files, one start per fleet in each
    int portsmouthFleets = 2;  // the first fleets are Portsmouth fleets...
    int divisionFleets = 1;    // ...then start-division fleets (divisions 1 and 2); the rest one design
    double statusRate = 0.05;  // share of finishes with a status code
    int overridesPerRace = 3;  // score overrides per race file
    int commentsPerRace = 3;   // finish comments per race file
    unsigned seed = 2026;
    bool computeFinishes = true;  // write the ranking and division records as the race entry window does
};

class RegattaGenerator {
public:
    // 26 fleets of 120 boats, 30 races, two Portsmouth fleets and one start-division fleet.
    static RegattaSpec Regatta();
    // One fleet of 500 boats over 40 races.
    static RegattaSpec SingleFleet();

    // Writes folder/name.evt and folder/name.r01 ...; returns the event file's path, "" on failure.
    static std::string Write(const std::string& folder, const std::string& name, const RegattaSpec& spec);
};
