#pragma once
// An entry list as a club's online entry form exports it, for the demo regatta
// (fleets A, B and C active): a header line, 120 boats with crew, fleet and club
// columns. Boat 5's club holds a comma in quotes, boats 10 and 11 have UTF-8 names,
// boat 20 repeats the demo's sail number USA 101 in fleet A (refused), boat 30 is in
// fleet D (not active: dropped) and boat 50 carries the sail number of a fleet B boat
// into fleet A (a warning only).

#include <string>

inline const char* EntryListColumns() { return "sailNum,boatName,regFleet,skipperName,crewName,From,eMail"; }

inline std::string EntryListCsv()
{
    const char* helms[] = {"Amy Park", "Ben Cole", "Cara Diaz", "Dan Frey", "Eve Hart", "Finn Iles", "Gus Jain"};
    std::string csv = "Sail Number,Boat Name,Class,Helm,Crew,Club,Email\r\n";
    for (int i = 1; i <= 120; ++i) {
        std::string n = std::to_string(i);
        std::string sail = "GBR " + std::to_string(2000 + i);
        std::string fleet = i % 3 == 1 ? "A" : i % 3 == 2 ? "B" : "C";
        std::string helm = std::string(helms[i % 7]) + " " + n;
        std::string club = i % 2 ? "Harbor SC" : "Lakeside YC";
        if (i == 5) club = "\"Yacht Club, North\"";
        if (i == 10) helm = "J\xC3\xBCrgen M\xC3\xBCller";
        if (i == 11) helm = "S\xC3\xB8ren \xC3\x85s";
        if (i == 20) sail = "USA 101", fleet = "A";
        if (i == 30) fleet = "D";
        if (i == 50) sail = "2041", fleet = "A";
        std::string crew = i % 4 ? "Crew " + n : "";
        csv += sail + ",Boat " + n + "," + fleet + "," + helm + "," + crew + "," + club + ",sailor" + n +
               "@example.org\r\n";
    }
    return csv;
}
