#include "eventwindow/EventLayout.h"

#include "event/CWendaxDoc.h"

#include <cstdio>
#include <ctime>

namespace EventLayout {

Rgb RaceRowColour(const RaceStatus& race, bool statusColours)
{
    if (!(race.state & kRaceExists)) return {160, 160, 160};
    if (!statusColours) return {0, 0, 0};
    Rgb c{0, 200, 0};
    if (race.statusBits & 0x1) c = {0, 0, 0};
    if (race.statusBits & 0x2) c = {200, 50, 0};
    if (race.statusBits & 0x4) c = {200, 0, 0};
    return c;
}

std::string RaceRowText(const RaceStatus& race, bool showTitles)
{
    if (!(race.state & kRaceExists)) return "";
    if (showTitles && !race.text.empty()) return race.text;
    char buf[64] = "";
    std::time_t t = race.fileTime;
    if (std::tm* tm = std::localtime(&t)) std::strftime(buf, sizeof buf, "%x %X", tm);
    return buf;
}

std::string RaceNumberText(int race)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", race);
    return buf;
}

std::string FleetCaption(const evtControl& slot, int number)
{
    std::string s(1, CWendaxDoc::SlotLetter(number));
    s += " - ";
    s += std::string(slot.TitleField(kTitleBase)).substr(0, 12);
    return s;
}

std::string FleetTitleText(const evtControl& slot)
{
    std::string s = slot.TitleField(kTitleLine1);
    if (*slot.TitleField(kTitleLine2)) {
        s += " / ";
        s += slot.TitleField(kTitleLine2);
    }
    return s;
}

std::string FleetCountText(const evtControl& slot)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d + %d Entries", slot.regCount, slot.extraCount);
    return buf;
}

Hit HitTest(int x, int y, int listRows, int fleetRows, int raceRows)
{
    const int listEnd = listRows * kRowHeight;
    const int fleetEnd = listEnd + fleetRows * kRowHeight;
    const int raceEnd = (kRaceTop - kTop) + raceRows * kRaceRowHeight;
    if (x < 0 && y >= 0 && y < listEnd) return {Area::List, y / kRowHeight};
    if (x < 0 && y >= listEnd && y < fleetEnd) return {Area::Fleet, (y - listEnd) / kRowHeight};
    if (x > 0 && y > 19 && y < raceEnd) return {Area::Race, y / kRaceRowHeight};
    return {Area::General, -1};
}

}  // namespace EventLayout
