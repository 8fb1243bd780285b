/*
 * Turns race status, fleet slots and measured text sizes into display strings, colours and pixel
 * geometry without drawing anything. Fixed derives the sizes that do not depend on the client
 * width from a Measures value, and FullWidth, CompactWidth and Arrange build the column placement
 * on top of it, so callers measure their texts first and then arrange for a width. HitTest reads
 * click positions against a Geometry, and PlaceReportBeside splits an area between two frames.
 */
#include "eventwindow/EventLayout.h"

#include "event/CWendaxDoc.h"

#include <cstdio>
#include <ctime>

namespace EventLayout {

Rgb RaceRowColour(const RaceStatus& race, bool statusColours)
{
    // The missing-file test comes first, so grey wins whatever the status bits or the
    // status-colour setting.
    if (!(race.state & kRaceExists)) return {160, 160, 160};
    if (!statusColours) return {0, 0, 0};
    Rgb c{0, 200, 0};
    // The tests run in order and each overwrites the colour, so bits 0x3 give (200, 50, 0) and 0x6
    // give (200, 0, 0).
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
    // %x and %X are the locale's date and time; when localtime gives null the buffer stays empty
    // and so does the result.
    if (std::tm* tm = std::localtime(&t)) std::strftime(buf, sizeof buf, "%x %X", tm);
    return buf;
}

std::string RaceNumberText(int race)
{
    char buf[16];
    // Numbers below 10 get a leading zero (7 gives "07"); wider numbers are not cut.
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
    // Only the first character is tested, so an empty second field adds no separator.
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

namespace {

constexpr int kGap = 20;           // between the left column's texts and the race column
constexpr int kMinFleetText = 80;  // a fleet text is never elided to less than this

// The geometry that does not depend on the client width.
Geometry Fixed(const Measures& m)
{
    // Each value is its hard-coded default or larger when the font needs more; with textHeight 16,
    // buttonHeight is max(27, 24) = 27.
    Geometry g;
    g.listButtonWidth = std::max(150, m.listCaption);
    g.fleetButtonWidth = std::max(110, m.fleetCaption);
    g.buttonHeight = std::max(27, m.textHeight + 8);
    g.fleetTextX = std::max(120, 4 + g.fleetButtonWidth + 6);
    g.countOffset = std::max(11, m.textHeight - 2);
    // With textHeight 16: countOffset = max(11, 14) = 14, 14 + 16 + 4 = 34 and 27 + 7 = 34, so
    // rows stay at 34.
    g.rowHeight = std::max({kRowHeight, g.buttonHeight + 7, g.countOffset + m.textHeight + 4});
    g.raceTop = std::max(kRaceTop, kTop + m.textHeight + 4);
    g.raceRowHeight = std::max(kRaceRowHeight, m.textHeight + 2);
    g.raceTextX = std::max(30, 10 + m.raceNumber + 6);
    // These take the minimum: a taller font moves the text up so its bottom stays above kTop
    // (titleHeight 25 gives 80 - 25 = 55).
    g.warningY = std::min(55, kTop - m.titleHeight);
    g.baseNameY = std::min(60, kTop - m.textHeight);
    return g;
}

int LeftNeed(const Geometry& g, int fleetText)
{
    // The left column reaches either the list buttons' right edge (x 5) or the fleet texts' end,
    // whichever is further.
    return std::max(5 + g.listButtonWidth, g.fleetTextX + fleetText) + kGap;
}

int RightWidth(const Measures& m, const Geometry& g)
{
    // Width of the race column measured from its left edge.
    return std::max(m.raceHeading, g.raceTextX + m.raceText) + kGap;
}

}  // namespace

int FullWidth(const Measures& m)
{
    const Geometry g = Fixed(m);
    // The left part is at least kMinColumn because Arrange never starts the race column left of
    // it.
    return std::max(kMinColumn, LeftNeed(g, m.fleetText)) + RightWidth(m, g);
}

int CompactWidth(const Measures& m)
{
    const Geometry g = Fixed(m);
    // Fleet texts count as elided to at most kMinFleetText here.
    return std::max(kMinColumn, LeftNeed(g, std::min(m.fleetText, kMinFleetText))) + RightWidth(m, g);
}

Geometry Arrange(const Measures& m, int clientWidth, bool warningShown)
{
    Geometry g = Fixed(m);
    const int right = RightWidth(m, g);
    // The surface is never narrower than CompactWidth; a smaller client area scrolls instead.
    const int surface = std::max(clientWidth, CompactWidth(m));
    g.centre = surface / 2;
    g.column = std::max(g.centre, kMinColumn);
    // The column moves right for long fleet texts, as far as the race rows stay visible.
    const int leftNeed = LeftNeed(g, m.fleetText);
    // Surface 840, centre 420, right 200: leftNeed 500 moves the column to 500, leftNeed 700 stops
    // at 840 - 200 = 640; the outer max keeps it from moving left.
    if (g.column < leftNeed) g.column = std::max(g.column, std::min(leftNeed, surface - right));
    // When this is less than the measured text, the fleet texts are elided to it.
    g.fleetTextWidth = std::min(m.fleetText, g.column - kGap - g.fleetTextX);
    // Grows past the surface only when the column plus the race column overhang it.
    g.width = std::max(surface, g.column + right);
    const int baseNameEnd = 2 * g.centre - 20;
    // Example: centre 420 ends the name at 820; a 200-pixel warning starts it at 260, leaving 560;
    // the outer max keeps the width at 0 or more.
    const int baseNameStart = warningShown ? 50 + m.warning + 10 : 5;
    g.baseNameWidth = std::max(0, std::min(m.baseName, baseNameEnd - baseNameStart));
    return g;
}

Hit HitTest(int x, int y, int listRows, int fleetRows, int raceRows, const Geometry& g)
{
    // x is relative to the race column's edge, so negative x is the left column, where list rows
    // come first and fleet rows follow.
    const int listEnd = listRows * g.rowHeight;
    const int fleetEnd = listEnd + fleetRows * g.rowHeight;
    // y counts from kTop, so with defaults the race rows start at 20; y 45 with row height 20
    // gives race (45 - 20) / 20 + 1 = 2. x equal to 0 falls through to General.
    const int raceStart = g.raceTop - kTop;
    const int raceEnd = raceStart + raceRows * g.raceRowHeight;
    if (x < 0 && y >= 0 && y < listEnd) return {Area::List, y / g.rowHeight};
    if (x < 0 && y >= listEnd && y < fleetEnd) return {Area::Fleet, (y - listEnd) / g.rowHeight};
    if (x > 0 && y >= raceStart && y < raceEnd) return {Area::Race, (y - raceStart) / g.raceRowHeight + 1};
    return {Area::General, -1};
}

Placement PlaceReportBeside(int areaWidth, int areaHeight, const Rect& event, int reportMinWidth)
{
    Placement p;
    p.event = event;
    // Enough room right of the event frame: it keeps its rectangle and the report fills the rest
    // at full height.
    if (areaWidth - event.Right() >= reportMinWidth) {
        p.report = {event.Right(), 0, areaWidth - event.Right(), areaHeight};
        return p;
    }
    // Area 1200, report 560, event 900 wide: max(640, 480) = 640, min(900, 640) = 640, so the
    // report gets 560; the event moves to x 0 and is clipped to the area's height below its top.
    const int eventWidth = std::min(event.w, std::max(areaWidth - reportMinWidth, areaWidth * 2 / 5));
    p.event = {0, event.y, eventWidth, std::min(event.h, areaHeight - event.y)};
    p.report = {eventWidth, 0, areaWidth - eventWidth, areaHeight};
    return p;
}

}  // namespace EventLayout
