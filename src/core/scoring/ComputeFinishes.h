#pragma once
// Compute Finishes: the records that handicap, start-division and short-series fleets
// need in a race file before they can be scored. Every run rewrites them from the finish
// records, so running twice gives the same file.
//
//  - Portsmouth fleets (event type 16): after each START record of the fleet a ranking
//    record "ConTrol;L;PortsMouth;" lists "id,PN" in increasing corrected time.
//  - PHRF fleets (32 time on distance, 33 time on time): the same with the kind "PHRF"
//    and "id,rating"; corrected time = elapsed - rating x course length (nautical miles),
//    or elapsed x A / (B + rating) with the event's PHRF A and B.
//  - Start divisions (64): after each START record "ConTrol;L,divs;StartDiv;" lists the
//    boats of the divisions that started together, in order of finish.
//  - Series of short series (128): "ConTrol;L;Series;" holds the rank order of the race
//    scored as a sub-series of its own.

#include <string>

class CRaceDoc;
class CWendaxDoc;
class RaceDocCache;

class ComputeFinishes {
public:
    // Runs the steps for every active fleet (slot flag 0x2), then refreshes the race views.
    static void Run(CRaceDoc& race, CWendaxDoc& event);

    // Corrected times and the ranking records of fleet 1 to 26 (Portsmouth or PHRF by its event type).
    static void HandicapCorrection(CRaceDoc& race, CWendaxDoc& event, int fleet);
    // The division order records of fleet 1 to 26.
    static void DivisionOrder(CRaceDoc& race, CWendaxDoc& event, int fleet);
    // Writes the short-series record of fleet 1 to 26 with the ';'-separated order, or
    // removes it when the order is empty. False when there was no place to put it.
    static bool ShortSeriesOrder(CRaceDoc& race, int fleet, const std::string& order);
    // Whether a status code holds place by the event's status code list.
    static bool HoldsPlace(const CWendaxDoc& event, const std::string& code);
};
