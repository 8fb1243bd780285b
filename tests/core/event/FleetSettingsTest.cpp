// The settings in force for a fleet: its own when its slot has them, else the event's.

#include "event/CWendaxDoc.h"
#include "event/FleetSettings.h"
#include "scoring/scoreTab.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FleetSettings, AFleetUsesItsOwnEventTypeOnlyWithItsOwnOptions)
{
    CWendaxDoc doc;
    doc.control[0].eventType = kTypePortsmouth;
    doc.control[1].eventType = kTypeStartDivisions;
    doc.control[1].flags |= kSlotOwnOptions;
    doc.control[2].eventType = kTypePhrfTime;  // not its own: the flag is clear
    EXPECT_EQ(FleetEventType(doc, 1), kTypeStartDivisions);
    EXPECT_EQ(FleetEventType(doc, 2), kTypePortsmouth);
    EXPECT_EQ(FleetEventType(doc, 0), kTypePortsmouth);
    EXPECT_EQ(FleetEventType(doc, 27), kTypePortsmouth);
}

TEST(FleetSettings, ScoreCodesInForceAreTheFleetsThenTheEvents)
{
    CWendaxDoc doc;
    doc.control[0].scoreCodes = std::make_unique<scoreTab>("DNF(Event)P+2,0;");
    doc.control[0].flags |= kSlotOwnCodes;
    doc.control[1].scoreCodes = std::make_unique<scoreTab>("DNF(Fleet)P+1,0;");
    doc.control[1].flags |= kSlotOwnCodes;
    doc.control[2].scoreCodes = std::make_unique<scoreTab>("DNS(Other)9,0;");  // not its own

    scoreTab a, b;
    AppendFleetScoreCodes(doc, 1, a);
    AppendFleetScoreCodes(doc, 2, b);
    EXPECT_EQ(a.Text(), scoreTab("DNF(Fleet)P+1,0;DNF(Event)P+2,0;").Text());
    EXPECT_EQ(b.Text(), scoreTab("DNF(Event)P+2,0;").Text());
}

}  // namespace
