/*
 * Rewrites the derived control records of a race file from its finish records. Run visits each
 * active fleet and, by its event type bits, calls HandicapCorrection (corrected times plus a
 * ranking record after each START), DivisionOrder (a finish-order record after each divided START)
 * and ShortSeriesOrder (the rank order from scoring the race alone as a series). Each step reuses
 * an existing record of its kind in place or inserts a new one, scanning from race.changeCount
 * onward.
 */
#include "scoring/ComputeFinishes.h"

#include "event/CWendaxDoc.h"
#include "event/FleetSettings.h"
#include "event/RegField.h"
#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "race/RaceRecord.h"
#include "scoring/HandicapData.h"
#include "scoring/RaceDocCache.h"
#include "scoring/seriesScore.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

// The letter may appear anywhere in the fleet field, so a record that lists several letters
// matches each of them.
bool InFleet(const SRecord& r, char letter) { return std::strchr(r.Get(rrec::kFleetField), letter) != nullptr; }

std::unique_ptr<SRecord> NewRecord(const char* fmt, char letter, const char* divisions = "")
{
    char text[64];
    std::snprintf(text, sizeof text, fmt, letter, divisions);
    return std::make_unique<SRecord>(text);
}

void Insert(CRaceDoc& race, int index, std::unique_ptr<SRecord> record)
{
    race.records.insert(race.records.begin() + index, std::move(record));
}

// Among the control records directly after `start`, the first one of `letter` that `kind`
// accepts; -1 when none.
template <class Pred>
int FindAfterStart(const CRaceDoc& race, int start, char letter, Pred kind)
{
    // Only the run of control records right after the START is searched. The first non-control
    // record ends the search, so a record belonging to a later start is never reused.
    for (int j = start + 1; j < race.GetCount() && IsControl(*race.records[j]); ++j) {
        const SRecord& r = *race.records[j];
        if (r.GetStr(rrec::kFleetField, 1) == std::string(1, letter) && kind(r)) return j;
    }
    return -1;
}

void ShowFleetMessage(const char* fmt, char letter)
{
    char text[160];
    std::snprintf(text, sizeof text, fmt, letter);
    ShowMessage(text);
}

// The sort key of a corrected time: no usable time ranks after every other.
long long RankKey(long long corrected, bool usable) { return usable ? corrected : LLONG_MAX; }

}  // namespace

bool ComputeFinishes::HoldsPlace(const CWendaxDoc& event, const std::string& code)
{
    // An empty status holds place, as does an unknown code or one whose subfield 3 does not start
    // with a digit. Otherwise bit 4 of that number decides: "5" holds place and "3" does not.
    if (code.empty()) return true;
    for (int i = 0; i < event.scoreCodes.GetCount(); ++i) {
        if (!srec::EqualsNoCase(event.scoreCodes.GetStr(i, 1), code)) continue;
        std::string digit = event.scoreCodes.GetStr(i, 3);
        if (digit.empty() || !std::isdigit(static_cast<unsigned char>(digit[0]))) return true;
        return (std::atoi(digit.c_str()) & 4) != 0;
    }
    return true;
}

void ComputeFinishes::HandicapCorrection(CRaceDoc& race, CWendaxDoc& event, int fleet)
{
    if (fleet < 1 || fleet > 26) return;
    const char letter = static_cast<char>('@' + fleet);
    const int type = FleetEventType(event, fleet);
    const bool phrf = type & kTypePhrfDistance;
    const char* kindFormat = phrf ? "ConTrol;%c;PHRF;" : "ConTrol;%c;PortsMouth;";

    SRecord* ranking = nullptr;
    std::vector<long long> keys;  // sort keys of the boats ranked in the current start
    char wind = 0;
    unsigned startTime = 0;
    double courseLength = 0;

    // Erasing or inserting records moves i by hand, so that each record is visited once.
    for (int i = race.changeCount; i < race.GetCount(); ++i) {
        SRecord& r = *race.records[i];
        if (!InFleet(r, letter)) continue;
        if (IsRanking(r) && r.GetStr(rrec::kFleetField, 1) == std::string(1, letter)) {
            if (!ranking) {
                // a ranking record written before any START record: rewritten from here on
                r.RemoveAll();
                r.Parse(NewRecord(kindFormat, letter)->Join());
                ranking = &r;
                keys.clear();
            } else if (&r != ranking) {
                // left over from a start that is gone: it would place boats by another start
                race.records.erase(race.records.begin() + i);
                --i;
            }
            continue;
        }
        if (IsControl(r)) continue;
        if (IsStart(r)) {
            // The start time, wind digit and course length carry over to every finish up to the
            // fleet's next START.
            startTime = static_cast<unsigned>(std::atoi(r.GetStr(rrec::kStartTime, 2).c_str()));
            std::string w = r.GetStr(rrec::kStartWind, 1);
            wind = (!w.empty() && w[0] >= '0' && w[0] <= '9') ? w[0] : 0;
            if (!wind && !phrf)
                ShowFleetMessage(
                    "Warning: Start Record missing the wind speed\nClass %c - usin dPn for all time corrections",
                    letter);
            courseLength = std::atof(r.GetStr(rrec::kStartCourse, 1).c_str());
            if (type == kTypePhrfDistance && courseLength <= 0)
                ShowFleetMessage("Warning: Start Record missing the course length\nClass %c - PHRF uses elapsed times",
                                 letter);
            // An existing ranking record after this START is emptied and reparsed, keeping its
            // position. Otherwise a new one goes straight after the START.
            int at = FindAfterStart(race, i, letter, IsRanking);
            if (at < 0) {
                at = i + 1;
                Insert(race, at, NewRecord(kindFormat, letter));
            } else {
                race.records[at]->RemoveAll();
                race.records[at]->Parse(NewRecord(kindFormat, letter)->Join());
            }
            ranking = race.records[at].get();
            keys.clear();
            i = at;  // the ranking record itself needs no visit
            continue;
        }
        if (!r.HasValue(rrec::kFinishTimes)) continue;
        if (!ranking) {
            // A finish before any START gets a ranking record inserted above it with start time 0.
            // Elapsed is then the raw finish time, and no wind is known.
            ShowFleetMessage("ERROR: Start Record missing!\nClass %c - usin dPn for all time corrections", letter);
            wind = 0;
            startTime = 0;
            courseLength = 0;
            Insert(race, i, NewRecord(kindFormat, letter));
            ranking = race.records[i].get();
            keys.clear();
            ++i;  // the finish record is handled once, now at i
        }
        SRecord& fin = *race.records[i];
        unsigned finish = static_cast<unsigned>(std::atoi(fin.GetStr(rrec::kFinishTimes, 1).c_str()));
        SRecord* reg = event.FindRegistration(fin.Get(rrec::kFinishBoat), fleet);
        if (!reg) continue;
        // A finish at or before the start time is taken as elapsed already: start 3600 and finish
        // 900 give elapsed 900.
        unsigned elapsed = finish > startTime ? finish - startTime : finish;

        long long corrected = -1;
        bool usable = false;
        std::string used;  // the number the ranking record shows: PN or PHRF rating
        char text[64];
        if (phrf) {
            std::string ratingText = RegStr(*reg, kRegPhrf);
            if (!ratingText.empty()) {
                int rating = std::atoi(ratingText.c_str());
                std::snprintf(text, sizeof text, "%d", rating);
                used = text;
                // Only an event type exactly equal to kTypePhrfDistance uses the distance formula.
                // Any other PHRF type uses A / (B + rating), and only when the divisor is
                // positive.
                if (type == kTypePhrfDistance) {
                    // Rounded to the nearest second: elapsed 3600, rating 120 and course 5.0 give
                    // 3600 - 600 = 3000.
                    corrected = static_cast<long long>(std::floor(elapsed - rating * courseLength + 0.5));
                    usable = true;
                } else if (event.phrfB + rating > 0) {
                    corrected = static_cast<long long>(
                        std::floor(static_cast<double>(elapsed) * event.phrfA / (event.phrfB + rating) + 0.5));
                    usable = true;
                }
            }
        } else {
            HandicapData hd;
            hd.Read(RegGet(*reg, RegField::BoatType), &event.portsmouth);
            // With no wind digit a blank is passed, so the default number is used. CorrectedTime
            // gives -1 when that number is below 30.
            corrected = hd.CorrectedTime(static_cast<int>(elapsed), wind ? wind : ' ');
            usable = corrected != -1;
            std::snprintf(text, sizeof text, "%.1f", static_cast<double>(hd.NumberForWind(wind ? wind : ' ')));
            used = text;
        }
        // The corrected time, or -1 when unusable, is stored even for boats whose status keeps
        // them out of the ranking.
        std::snprintf(text, sizeof text, "%lld", corrected);
        fin.SetSub(rrec::kFinishTimes, 2, text);

        std::string status = StatusCode(fin);
        if (IsCommentStatus(status)) continue;
        if (!HoldsPlace(event, status)) continue;
        long long key = RankKey(corrected, usable);
        // lower_bound places a new key before its equals, so a tie ranks ahead of the boat already
        // listed: keys 10, 20 with a new 20 insert at position 1.
        size_t pos = std::lower_bound(keys.begin(), keys.end(), key) - keys.begin();
        keys.insert(keys.begin() + static_cast<long>(pos), key);
        // Entries follow the three leading fields of the ranking record and stay in the same order
        // as keys.
        ranking->Insert(static_cast<int>(pos) + 3, (std::string(fin.Get(rrec::kFinishBoat)) + "," + used).c_str());
    }
    race.SetModified(true);
}

void ComputeFinishes::DivisionOrder(CRaceDoc& race, CWendaxDoc& event, int fleet)
{
    if (fleet < 1 || fleet > 26) return;
    const char letter = static_cast<char>('@' + fleet);
    auto isDivision = [](const SRecord& r) { return IsControlOf(r, rrec::kDivisionOrder); };
    for (int i = race.changeCount; i < race.GetCount(); ++i) {
        SRecord& r = *race.records[i];
        if (!InFleet(r, letter) || !IsStart(r)) continue;
        std::string divisions = r.GetStr(rrec::kFleetField, 2);
        // A one-character division list is reported as an error. An empty one means no divisions,
        // and the START is passed over silently.
        if (divisions.size() < 2) {
            if (divisions.size() == 1)
                ShowFleetMessage("ERROR Start Record for fleet '%c' missing the Start Division list", letter);
            continue;
        }
        auto fresh = NewRecord("ConTrol;%c,%s;StartDiv;", letter, divisions.c_str());
        int at = FindAfterStart(race, i, letter, isDivision);
        if (at < 0) {
            at = i + 1;
            Insert(race, at, std::move(fresh));
        } else {
            race.records[at]->RemoveAll();
            race.records[at]->Parse(fresh->Join());
        }
        SRecord& order = *race.records[at];
        int added = 0;
        // Collects finishes whose fleet field shares a character with the division list. START or
        // control records are skipped until the first boat is added, and end the list after that.
        for (int j = at + 1; j < race.GetCount(); ++j) {
            const SRecord& f = *race.records[j];
            if (IsStart(f) || IsControl(f)) {
                if (added) break;
                continue;
            }
            if (f.GetStr(rrec::kFleetField).find_first_of(divisions) == std::string::npos) continue;
            std::string status = StatusCode(f);
            if (IsCommentStatus(status) || !HoldsPlace(event, status)) continue;
            order.Add(f.Get(rrec::kFinishBoat));
            ++added;
        }
        i = at;
    }
    race.SetModified(true);
}

bool ComputeFinishes::ShortSeriesOrder(CRaceDoc& race, int fleet, const std::string& order)
{
    if (fleet < 1 || fleet > 26) return false;
    const char letter = static_cast<char>('@' + fleet);
    int at = -1;
    // Finds the fleet's Series record among the leading control records, or the place to insert
    // one. That place is before the first non-control record or before a later letter's control
    // record, which keeps letter order.
    for (int i = race.changeCount; i < race.GetCount(); ++i) {
        SRecord& r = *race.records[i];
        bool control = IsControl(r);
        std::string f1 = r.GetStr(rrec::kFleetField, 1);
        if (control && f1 == std::string(1, letter) && IsControlOf(r, rrec::kSeriesOrder)) {
            r.RemoveAll();
            r.Parse(NewRecord("ConTrol;%c;Series;", letter)->Join());
            at = i;
            break;
        }
        if (!control || (!f1.empty() && f1[0] > letter && f1[0] <= 'Z')) {
            Insert(race, i, NewRecord("ConTrol;%c;Series;", letter));
            at = i;
            break;
        }
    }
    // When every record from changeCount on is a control record of this or an earlier letter,
    // nothing is written.
    if (at < 0) return false;
    if (order.empty()) race.records.erase(race.records.begin() + at);
    else race.records[at]->Parse(order, true);
    race.SetModified(true);
    return true;
}

void ComputeFinishes::Run(CRaceDoc& race, CWendaxDoc& event)
{
    // The cache is given this race document for its race number, so that the sub-series build can
    // use it.
    RaceDocCache races(event);
    races.Use(race.raceNumber, &race);
    for (int fleet = 1; fleet <= 26; ++fleet) {
        if (!(event.control[fleet].flags & kSlotActive)) continue;
        int type = FleetEventType(event, fleet);
        if (type & (kTypePortsmouth | kTypePhrfDistance)) HandicapCorrection(race, event, fleet);
        if (type & kTypeStartDivisions) DivisionOrder(race, event, fleet);
        if (type & kTypeShortSeries) {
            seriesScore sub(event);
            // The race number fills both the low byte and the next byte: race 3 gives 3 | 768 =
            // 771, the race alone as a series.
            sub.Build(fleet, race.raceNumber | (race.raceNumber << 8), &races);
            ShortSeriesOrder(race, fleet, sub.EntriesList());
        }
    }
    race.UpdateAllViews(0);
}
