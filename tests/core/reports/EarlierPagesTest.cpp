// Pages left in the event folder by an earlier run, and the line that tells what a
// report command wrote.
#include "TempDir.h"

#include "event/CWendaxDoc.h"
#include "event/OptionFlags.h"
#include "reports/EarlierPages.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Moves a file's last-write time back by the given minutes from now, so a test can set the
// oldest-to-newest order without waiting between writes.
void SetAge(const std::string& path, int minutesAgo)
{
    namespace fs = std::filesystem;
    fs::last_write_time(NativePath(path), fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
}

}  // namespace

TEST(EarlierPages, EveryPageButTheTemplateOldestFirst)
{
    TempDir dir;
    SetAge(dir.Write("laser.htm", "x"), 5);
    SetAge(dir.Write("spring_ix.HTM", "x"), 20);
    SetAge(dir.Write("laser_02.htm", "x"), 10);
    // The template keeps the current time, which would make it the newest page, so leaving it out
    // must depend on its name and not on its age.
    dir.Write("wendax.htm", "template");
    dir.Write("notes.html", "x");
    dir.Write("spring.evt", "x");
    std::filesystem::create_directory(NativePath(dir.File("old.htm")));  // a folder, not a page
    EXPECT_EQ(FindEarlierPages(dir.Path()),
              (std::vector<std::string>{dir.File("spring_ix.HTM"), dir.File("laser_02.htm"), dir.File("laser.htm")}));
    EXPECT_TRUE(FindEarlierPages(dir.File("missing")).empty());
}

// Fleets @, A, B and C use the base names spring, laser, topper and keel. spring_ix.htm is already
// in the page list, so only laser_01.htm and keel.htm are adopted, which makes three pages in all.
// A gets its reports flag from laser_01. B has no page. C loses its defined flag, so keel.htm is
// still adopted but no fleet is flagged for it.
TEST(EarlierPages, AdoptedPagesCanBeViewedAndSentByTheirFleets)
{
    TempDir dir;
    const std::string evt = dir.Write("spring.evt",
                                      "ConTrol;Title;@;Spring;;spring;;\r\n"
                                      "ConTrol;Title;A;Laser;;laser;;\r\n"
                                      "ConTrol;Title;B;Topper;;topper;;\r\n"
                                      "ConTrol;Title;C;Keel;;keel;;\r\n");
    SetAge(dir.Write("laser_01.htm", "x"), 10);
    SetAge(dir.Write("spring_ix.htm", "x"), 5);
    dir.Write("keel.htm", "x");
    CWendaxDoc doc;
    ASSERT_TRUE(doc.ReadFile(evt));
    doc.control[3].flags &= ~kSlotDefined;                 // C's pages stay, but C is not a fleet any more
    doc.reportPages.FindOrAdd(dir.File("spring_ix.htm"));  // written in this run already
    // A current page is already chosen here, and adoption must not move it.
    doc.reportIndex = 0;

    EXPECT_EQ(AdoptEarlierPages(doc, dir.Path()), 2);
    EXPECT_EQ(doc.reportPages.GetCount(), 3);
    EXPECT_EQ(doc.reportIndex, 0);  // the page shown stays
    EXPECT_TRUE(doc.control[1].flags & kSlotHasReports);
    EXPECT_FALSE(doc.control[2].flags & kSlotHasReports);
    EXPECT_FALSE(doc.control[3].flags & kSlotHasReports);

    // A second document is read with no pages listed before adoption. The newest file, keel.htm,
    // still carries the current time, so it ends last in the list and becomes the current page.
    CWendaxDoc fresh;
    ASSERT_TRUE(fresh.ReadFile(evt));
    AdoptEarlierPages(fresh, dir.Path());
    EXPECT_EQ(fresh.reportIndex, fresh.reportPages.GetCount() - 1);  // the newest page is current
    EXPECT_EQ(fresh.reportPages.Field(fresh.reportIndex), dir.File("keel.htm"));
}

TEST(EarlierPages, WrittenLine)
{
    const struct {
        int pages;
        const char* text;
    } cases[] = {
        {0, "No page written"},
        {1, "1 page written \u2014 View > Report View"},
        {3, "3 pages written \u2014 View > Report View"},
    };
    // The streamed count names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(PagesWrittenText(c.pages), c.text) << c.pages;
}
