#pragma once
// The event window's texts, colours and areas, as plain values (no drawing).

#include <string>

struct RaceStatus;
class evtControl;

namespace EventLayout {

constexpr int kTop = 80;        // the first row of both columns
constexpr int kRowHeight = 34;  // list and fleet rows
constexpr int kRaceTop = 100;   // the first race row
constexpr int kRaceRowHeight = 20;
constexpr int kMinColumn = 300;    // the right column starts at the centre, at least here
constexpr int kScrollWidth = 840;  // the width of the scrolled area
constexpr int kPageWidth = 300;    // the scroll bars' page and line steps
constexpr int kPageHeight = 320;
constexpr int kLineStep = 40;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// The colour of a race row: grey when the file does not exist; with status colours
// green, black for status bit 0x1, (200, 50, 0) for 0x2, red for 0x4 (the last that
// applies wins); black without status colours.
Rgb RaceRowColour(const RaceStatus& race, bool statusColours);
// The text after the race number: the title (with `showTitles` and a title) or the file
// time; "" when the file does not exist.
std::string RaceRowText(const RaceStatus& race, bool showTitles);
// "%02d".
std::string RaceNumberText(int race);

// The caption of a fleet button: the letter, " - " and title field 2 (12 characters at most).
std::string FleetCaption(const evtControl& slot, int number);
// Title field 0, and " / " and field 1 when field 1 has a value.
std::string FleetTitleText(const evtControl& slot);
// "%d + %d Entries".
std::string FleetCountText(const evtControl& slot);

// Where a context-menu click falls.
enum class Area { List, Fleet, Race, General };
struct Hit {
    Area area = Area::General;
    int row = -1;  // the list or fleet row from 0, or the race n from 1
};
// `x` from the right column's edge and `y` from the top row, both including the scroll
// position; the number of list, fleet and race rows drawn.
Hit HitTest(int x, int y, int listRows, int fleetRows, int raceRows);

}  // namespace EventLayout
