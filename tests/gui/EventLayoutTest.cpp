// The event window's layout made from the measured texts: nothing drawn over anything
// else whatever the font and the window width, the fixed positions kept where the texts
// fit them, and the report window placed beside the event window.
#include "AppFixture.h"

#include "docview/CChildFrame.h"
#include "eventwindow/EventLayout.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace EventLayout;

namespace {

// Every rectangle the window draws for `lists` list rows, `fleets` fleet rows and `races` races.
std::vector<std::pair<std::string, Rect>> Drawn(const Geometry& g, const Measures& m, int lists, int fleets, int races,
                                                bool warning)
{
    std::vector<std::pair<std::string, Rect>> out;
    for (int i = 0; i < lists; ++i) out.push_back({"list " + std::to_string(i), g.ListButton(i)});
    for (int i = lists; i < lists + fleets; ++i) {
        out.push_back({"fleet button " + std::to_string(i), g.FleetButton(i)});
        out.push_back({"fleet texts " + std::to_string(i), g.FleetTexts(i, m)});
    }
    out.push_back({"race heading", g.RaceHeading(m)});
    for (int r = 0; r < races; ++r) {
        out.push_back({"race number " + std::to_string(r), g.RaceNumber(r, m)});
        out.push_back({"race text " + std::to_string(r), g.RaceText(r, m)});
    }
    out.push_back({"base name", g.BaseName(m)});
    if (warning) out.push_back({"warning", g.Warning(m)});
    return out;
}

void ExpectNoOverlap(const Geometry& g, const Measures& m, int lists, int fleets, int races, bool warning,
                     const std::string& what)
{
    const auto drawn = Drawn(g, m, lists, fleets, races, warning);
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_LE(drawn[i].second.Right(), g.width) << what << ": " << drawn[i].first;
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i].second.Overlaps(drawn[j].second))
                << what << ": " << drawn[i].first << " over " << drawn[j].first;
    }
}

// Texts as a 10 point font of the positions' own platform measures them.
Measures Fitting()
{
    Measures m;
    m.textHeight = 16;
    m.titleHeight = 25;
    m.listCaption = 90;
    m.fleetCaption = 100;
    m.fleetText = 150;
    m.raceNumber = 14;
    m.raceText = 120;
    m.raceHeading = 95;
    m.baseName = 160;
    m.warning = 290;
    return m;
}

}  // namespace

TEST(EventLayout, FittingTextsKeepTheFixedPositions)
{
    const Geometry g = Arrange(Fitting(), 840);
    EXPECT_EQ(g.centre, 420);
    EXPECT_EQ(g.column, 420);
    EXPECT_EQ(g.ListButton(1).x, 5);
    EXPECT_EQ(g.ListButton(1).y, 114);
    EXPECT_EQ(g.ListButton(1).w, 150);
    EXPECT_EQ(g.FleetButton(2).w, 110);
    EXPECT_EQ(g.FleetButton(2).h, 27);
    EXPECT_EQ(g.fleetTextX, 120);
    EXPECT_EQ(g.countOffset, 14);
    EXPECT_EQ(g.rowHeight, 34);
    EXPECT_EQ(g.raceTop, 100);
    EXPECT_EQ(g.raceRowHeight, 20);
    EXPECT_EQ(g.raceTextX, 30);
    EXPECT_EQ(g.fleetTextWidth, 150);
    EXPECT_EQ(Arrange(Fitting(), 400).column, 300);  // the column starts at 300 at least
}

TEST(EventLayout, NothingOverlapsWhateverTheFontAndWidth)
{
    Measures wide = Fitting();  // a font with wider letters and a long description
    wide.listCaption = 170;
    wide.fleetCaption = 140;
    wide.fleetText = 420;
    wide.raceText = 160;
    wide.raceNumber = 24;
    wide.baseName = 700;
    wide.warning = 340;
    Measures tall = wide;  // and a taller one (a larger font or a high-resolution screen)
    tall.textHeight = 24;
    tall.titleHeight = 34;
    const struct {
        const char* name;
        Measures m;
    } fonts[] = {{"fitting", Fitting()}, {"wide", wide}, {"tall", tall}};
    for (const auto& f : fonts)
        for (int width : {200, 460, 640, 984, 1880})
            for (bool warning : {false, true})
                ExpectNoOverlap(Arrange(f.m, width, warning), f.m, 2, 4, 12, warning,
                                std::string(f.name) + " at " + std::to_string(width));
}

TEST(EventLayout, ALongFleetTextMovesTheRaceColumnOrIsElided)
{
    Measures m = Fitting();
    m.fleetText = 420;
    const Geometry roomy = Arrange(m, 1200);
    EXPECT_EQ(roomy.fleetTextWidth, 420);  // the column is at the centre, right of the text
    EXPECT_EQ(roomy.column, 600);
    const Geometry moved = Arrange(m, 760);
    EXPECT_EQ(moved.fleetTextWidth, 420);
    EXPECT_EQ(moved.column, 120 + 420 + 20);  // moved right of the text
    const Geometry narrow = Arrange(m, 500);
    EXPECT_LT(narrow.fleetTextWidth, 420);  // elided, the race rows still in the window
    EXPECT_GE(narrow.fleetTextWidth, 80);
    EXPECT_LE(narrow.column + narrow.raceTextX + m.raceText, narrow.width);
    EXPECT_EQ(Arrange(m, FullWidth(m)).fleetTextWidth, 420);
    EXPECT_LT(CompactWidth(m), FullWidth(m));
}

TEST(EventLayout, HitTestFollowsTallerRows)
{
    Measures m = Fitting();
    m.textHeight = 24;
    const Geometry g = Arrange(m, 840);
    ASSERT_GT(g.rowHeight, 34);
    ASSERT_GT(g.raceRowHeight, 20);
    const int raceStart = g.raceTop - kTop;
    const struct {
        int x, y;
        Area area;
        int row;
    } cases[] = {
        {-5, g.rowHeight - 1, Area::List, 0},
        {-5, g.rowHeight, Area::Fleet, 0},
        {-5, 3 * g.rowHeight, Area::General, -1},
        {5, raceStart - 1, Area::General, -1},
        {5, raceStart, Area::Race, 1},
        {5, raceStart + g.raceRowHeight, Area::Race, 2},
        {5, raceStart + 3 * g.raceRowHeight, Area::General, -1},
    };
    for (const auto& c : cases) {
        const Hit hit = HitTest(c.x, c.y, 1, 2, 3, g);
        EXPECT_EQ(hit.area, c.area) << c.x << ',' << c.y;
        EXPECT_EQ(hit.row, c.row) << c.x << ',' << c.y;
    }
}

TEST(EventLayout, TheReportWindowGoesBesideTheEventWindow)
{
    const struct {
        int areaWidth;
        Rect event;
        int eventWidth, reportX;
    } cases[] = {
        {1880, {0, 0, 700, 400}, 700, 700},  // room to the right: the event window stays
        {1000, {0, 0, 700, 400}, 440, 440},  // the two share the width
        {1000, {30, 30, 300, 400}, 300, 330},
        {600, {0, 0, 700, 400}, 240, 240},  // a small screen: the event window keeps 2/5
    };
    for (const auto& c : cases) {
        const Placement p = PlaceReportBeside(c.areaWidth, 650, c.event, 560);
        EXPECT_EQ(p.event.w, c.eventWidth) << c.areaWidth;
        EXPECT_EQ(p.report.x, c.reportX) << c.areaWidth;
        EXPECT_EQ(p.report.Right(), c.areaWidth);
        EXPECT_FALSE(p.event.Overlaps(p.report)) << c.areaWidth;
        EXPECT_LE(p.event.Bottom(), 650);
    }
}

namespace {

class EventWindowLayout : public AppFixture {};

}  // namespace

TEST_F(EventWindowLayout, MeasuredTextsOfTheOpenWindowDoNotOverlap)
{
    WriteFile("spring.evt",
              "ConTrol;Title;@;Spring Series;Lake Club;spring;;\r\n"
              "ConTrol;Title;A;Laser Standard;One design;laser;;\r\n"
              "ConTrol;Title;B;Portsmouth Handicap;Mixed dinghies - corrected time with a long description;pyhcp;;\r\n"
              "ConTrol;FleetList;;Dinghies,F0,AB;\r\n"
              "ConTrol;RaceStat;1;0,Race 1;0,Race 2;0,Race 3;\r\n");
    for (const char* race : {"spring.r01", "spring.r02", "spring.r03"}) WriteFile(race, "ConTrol;;Title;Race;\r\n");
    CWendaxDoc* doc = static_cast<CWendaxDoc*>(app->Docs().OpenDocumentFile(Path("spring.evt")));
    ASSERT_TRUE(doc);
    CWendaxView* view = View(doc);
    const Measures& m = view->TextMeasures();
    ASSERT_GT(m.fleetText, 0);
    ASSERT_GT(m.raceText, 0);
    // The window opens wide enough for the whole description.
    EXPECT_GE(view->InitialFrameSize().width(), FullWidth(m));
    for (int width : {360, 500, 880, 1880}) {
        view->Frame()->resize(width, 400);
        QApplication::processEvents();
        const Geometry& g = view->Layout();
        ExpectNoOverlap(g, view->TextMeasures(), 1, 2, 3, false, "window " + std::to_string(width));
        // A description drawn shortened shows itself whole in a tool tip.
        const Rect texts = g.FleetTexts(2, m);
        const QString tip = view->FleetTextTip(QPoint(texts.x + 5, texts.y + 5));
        if (g.fleetTextWidth < m.fleetText)
            EXPECT_EQ(tip, "Portsmouth Handicap / Mixed dinghies - corrected time with a long description") << width;
        else EXPECT_TRUE(tip.isEmpty()) << width;
    }
    view->Frame()->resize(360, 400);
    QApplication::processEvents();
    EXPECT_LT(view->Layout().fleetTextWidth, m.fleetText);  // narrow enough to elide
}
