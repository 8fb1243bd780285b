// Which files open as races and which links a report page may follow.
#include "event/OpenTarget.h"
#include "reports/ReportLinks.h"

#include <gtest/gtest.h>

// Only a non-empty base name with an extension of r plus two digits from 01 to 99, in either case,
// opens as a race, with its .evt path and race number. Here "r00", "r1" and "rx1" stay events.
// Only a final .htm or .html, in any case, is a report, so ".htm.evt" is an event.
TEST(OpenTarget, RaceFilesNameTheirEventAndRaceReportPagesAreReports)
{
    struct Case {
        const char* path;
        OpenTarget::Kind kind;
        const char* event;
        int race;
    } cases[] = {
        {"/d/demo.r03", OpenTarget::Race, "/d/demo.evt", 3},
        {"demo.R99", OpenTarget::Race, "demo.evt", 99},
        {"/d/demo.r00", OpenTarget::Event, "", 0},
        {"/d/demo.evt", OpenTarget::Event, "", 0},
        {"/d/.r01", OpenTarget::Event, "", 0},
        {"/d/demo.r1", OpenTarget::Event, "", 0},
        {"/d/demo.rx1", OpenTarget::Event, "", 0},
        {"/d/notes.txt", OpenTarget::Event, "", 0},
        {"/d/keel.htm", OpenTarget::Report, "", 0},
        {"/d/KEEL.HTML", OpenTarget::Report, "", 0},
        {"/d/.htm.evt", OpenTarget::Event, "", 0},
    };
    for (const Case& c : cases) {
        OpenTarget t = ClassifyOpenPath(c.path);
        EXPECT_EQ(t.kind, c.kind) << c.path;
        EXPECT_EQ(t.eventPath, c.event) << c.path;
        EXPECT_EQ(t.race, c.race) << c.path;
    }
}

TEST(ReportLinks, LocalPagesLoadWebLinksGoToTheBrowserTheRestIsBlocked)
{
    // file and data load whatever the second argument is, and the scheme is matched in any case.
    EXPECT_EQ(ReportLinkFor("file", false), ReportLinkAction::Load);
    EXPECT_EQ(ReportLinkFor("FILE", true), ReportLinkAction::Load);
    EXPECT_EQ(ReportLinkFor("data", false), ReportLinkAction::Load);
    // https and mailto go to the browser only when the second argument is true. With false, http
    // and https are blocked. javascript and ftp are blocked either way.
    EXPECT_EQ(ReportLinkFor("https", true), ReportLinkAction::OpenInBrowser);
    EXPECT_EQ(ReportLinkFor("mailto", true), ReportLinkAction::OpenInBrowser);
    EXPECT_EQ(ReportLinkFor("https", false), ReportLinkAction::Block);  // a picture from the web
    EXPECT_EQ(ReportLinkFor("http", false), ReportLinkAction::Block);
    EXPECT_EQ(ReportLinkFor("javascript", true), ReportLinkAction::Block);
    EXPECT_EQ(ReportLinkFor("ftp", true), ReportLinkAction::Block);
}
