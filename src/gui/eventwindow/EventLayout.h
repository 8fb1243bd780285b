#pragma once
// The event window's texts, colours and areas, as plain values (no drawing).

#include <algorithm>
#include <string>

struct RaceStatus;
class evtControl;

namespace EventLayout {

constexpr int kTop = 80;        // the first row of both columns
constexpr int kRowHeight = 34;  // list and fleet rows
constexpr int kRaceTop = 100;   // the first race row
constexpr int kRaceRowHeight = 20;
constexpr int kMinColumn = 300;    // the right column starts at the centre, at least here
constexpr int kScrollWidth = 840;  // the scrolled area's width until the texts are measured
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

// What the texts of the window measure with the fonts in use (pixels). The positions of
// the window were chosen for a font whose texts fit them; a font with wider or taller
// letters moves things apart instead of drawing one text over another.
struct Measures {
    int textHeight = 16;   // line spacing of the text font
    int titleHeight = 25;  // line spacing of the title font
    int listCaption = 0;   // the widest list button caption, with the button's padding
    int fleetCaption = 0;  // the widest fleet button caption, with the button's padding
    int fleetText = 0;     // the widest fleet title or count text
    int raceNumber = 0;    // the widest race number
    int raceText = 0;      // the widest race title or file time
    int raceHeading = 0;   // "Race file status"
    int baseName = 0;      // the event base name
    int warning = 0;       // the no-active-fleet warning, in the title font
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Overlaps(const Rect& o) const
    {
        return w > 0 && h > 0 && o.w > 0 && o.h > 0 && x < o.Right() && o.x < Right() && y < o.Bottom() &&
               o.y < Bottom();
    }
};

// Where everything goes for a client area `clientWidth` wide.
struct Geometry {
    int centre = kScrollWidth / 2;
    int column = kMinColumn;   // the right column's left edge
    int width = kScrollWidth;  // the width of the drawing surface
    int listButtonWidth = 150;
    int fleetButtonWidth = 110;
    int buttonHeight = 27;
    int rowHeight = kRowHeight;  // list and fleet rows
    int fleetTextX = 120;
    int fleetTextWidth = 0;  // less than the measured text: the text is elided
    int countOffset = 11;    // the count line's top below the row's top (the title line is 2 above)
    int raceTop = kRaceTop;
    int raceRowHeight = kRaceRowHeight;
    int raceNumberX = 10;  // from the column
    int raceTextX = 30;    // from the column
    int warningY = 55;
    int baseNameWidth = 0;  // less than the measured base name: elided at its start
    int baseNameY = 60;

    // The rectangles drawn, for checks; `row` from 0 in the left column, `race` from 0.
    Rect ListButton(int row) const { return {5, kTop + row * rowHeight, listButtonWidth, buttonHeight}; }
    Rect FleetButton(int row) const { return {4, kTop + row * rowHeight, fleetButtonWidth, buttonHeight}; }
    Rect FleetTexts(int row, const Measures& m) const
    {
        return {fleetTextX, kTop + row * rowHeight - 2, std::min(fleetTextWidth, m.fleetText),
                countOffset + 2 + m.textHeight};
    }
    Rect RaceHeading(const Measures& m) const { return {column, kTop, m.raceHeading, m.textHeight}; }
    Rect RaceNumber(int race, const Measures& m) const
    {
        return {column + raceNumberX, raceTop + race * raceRowHeight, m.raceNumber, m.textHeight};
    }
    Rect RaceText(int race, const Measures& m) const
    {
        return {column + raceTextX, raceTop + race * raceRowHeight, m.raceText, m.textHeight};
    }
    Rect Warning(const Measures& m) const { return {50, warningY, m.warning, m.titleHeight}; }
    Rect BaseName(const Measures& m) const
    {
        return {2 * centre - 20 - baseNameWidth, baseNameY, baseNameWidth, m.textHeight};
    }
};

// Lays the window out for `clientWidth`: the positions above wherever the texts fit them;
// otherwise buttons widen, rows grow, the race column moves right as far as the client
// area lets it, and a fleet text that still does not fit is elided.
// `warningShown`: the no-active-fleet warning is drawn (the base name keeps clear of it).
Geometry Arrange(const Measures& m, int clientWidth, bool warningShown = false);
// The client width at which nothing is elided.
int FullWidth(const Measures& m);
// The narrowest sensible client width: the race column where it can start, fleet texts elided.
int CompactWidth(const Measures& m);

// Where a context-menu click falls.
enum class Area { List, Fleet, Race, General };
struct Hit {
    Area area = Area::General;
    int row = -1;  // the list or fleet row from 0, or the race n from 1
};
// `x` from the right column's edge and `y` from the top row, both including the scroll
// position; the number of list, fleet and race rows drawn.
Hit HitTest(int x, int y, int listRows, int fleetRows, int raceRows, const Geometry& g = Geometry());

// Two windows side by side in an area: the event window keeps its place and width when the
// report window fits to its right, else both share the width (the event window on the left).
struct Placement {
    Rect event;
    Rect report;
};
Placement PlaceReportBeside(int areaWidth, int areaHeight, const Rect& event, int reportMinWidth);

}  // namespace EventLayout
