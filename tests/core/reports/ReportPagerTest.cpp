/*
 * Drives a report window's pager against an event's page list, held in an SRecord, and a shared
 * current-index int. It checks which Action (Load, Reload or None) each notice or paging command
 * gives and which page and title the window then shows. The fixture's Write enters a path in the
 * list and passes its index to OnNotice, the way a page being written is announced. Auto-update
 * starts on, and decides whether a new page is loaded or only a rewrite of the shown page reloads
 * it. Clearing the list, hand-opened files, late-created windows and stray notice values are
 * covered too.
 */
#include "records/SRecord.h"
#include "reports/ReportPager.h"

#include <gtest/gtest.h>

namespace {

// The event's report page list with a report window on it; Write does what the report
// writer does for one page: enter it (or find it), make it current, announce it.
class ReportPagerTest : public ::testing::Test {
protected:
    // FindOrAdd returns the existing index for a path already in the list, so writing a page twice
    // announces the same index.
    ReportPager::Action Write(const std::string& name)
    {
        index = pages.FindOrAdd("/regatta/" + name + ".htm");
        return pager.OnNotice(index);
    }

    // pages and index are declared before pager so they exist when pager is built on them.
    // ClearList resetting index to -1 shows the pager works on these fields themselves, which lets
    // tests change them behind its back.
    SRecord pages;
    int index = -1;
    ReportPager pager{pages, index};
};

TEST_F(ReportPagerTest, AutoUpdateFollowsEachNewPageAndPreviousGoesBack)
{
    // Auto-update starts on, so the very first page is loaded.
    EXPECT_EQ(Write("A").kind, ReportPager::Action::Load);
    Write("B");
    ReportPager::Action last = Write("C");
    EXPECT_EQ(last.kind, ReportPager::Action::Load);
    EXPECT_EQ(last.path, "/regatta/C.htm");
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_EQ(pager.FrameTitle(), "Wendax Report @ /regatta/C.htm");

    // Previous steps from index 2 to index 1 in the list.
    ReportPager::Action prev = pager.Previous();
    EXPECT_EQ(prev.path, "/regatta/B.htm");
    EXPECT_EQ(pager.CurrentPage(), 1);
}

TEST_F(ReportPagerTest, WithoutAutoUpdateANewPageIsNotShownButTheShownPageIsReloaded)
{
    Write("A");
    Write("B");
    pager.First();
    pager.ToggleAutoUpdate();
    // With auto-update off, the title marks the shown page with => instead of @.
    EXPECT_EQ(pager.FrameTitle(), "Wendax Report => /regatta/A.htm");

    // Neither a new page nor a rewrite of an unshown page changes the view.
    EXPECT_EQ(Write("C").kind, ReportPager::Action::None);
    EXPECT_EQ(Write("B").kind, ReportPager::Action::None);
    EXPECT_EQ(pager.CurrentPath(), "/regatta/A.htm");

    ReportPager::Action again = Write("A");  // the page shown is written again
    EXPECT_EQ(again.kind, ReportPager::Action::Reload);
    // The reload keeps page 0 current.
    EXPECT_EQ(pager.CurrentPage(), 0);
}

TEST_F(ReportPagerTest, AutoUpdateReloadsWhenTheSamePageIsRewritten)
{
    Write("A");
    // Rewriting the page already shown reloads it rather than loading it.
    EXPECT_EQ(Write("A").kind, ReportPager::Action::Reload);
}

TEST_F(ReportPagerTest, ClearListDisablesPagingAndNewReportsStartANewList)
{
    Write("A");
    Write("B");
    Write("C");
    ASSERT_TRUE(pager.CanClear());
    // ClearList empties the shared list and resets the shared index, but leaves the shown page in
    // the window.
    pager.ClearList();
    EXPECT_EQ(pages.GetCount(), 0);
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(pager.CanNext());
    EXPECT_FALSE(pager.CanLast());
    EXPECT_FALSE(pager.CanFirst());
    EXPECT_FALSE(pager.CanPrevious());
    EXPECT_FALSE(pager.CanClear());
    EXPECT_EQ(pager.CurrentPath(), "/regatta/C.htm");  // still shown

    // The next write starts the list again at index 0.
    ReportPager::Action fresh = Write("D");
    EXPECT_EQ(fresh.path, "/regatta/D.htm");
    EXPECT_EQ(pager.CurrentPage(), 0);
    EXPECT_EQ(pages.GetCount(), 1);
}

TEST_F(ReportPagerTest, AfterAnotherWindowClearedTheListPagingShowsNothingStale)
{
    Write("A");
    Write("B");
    Write("C");
    // A second window on the same list and index.
    ReportPager other(pages, index);
    other.ClearList();
    Write("D");  // this window follows to the new list's page 0
    pager.ToggleAutoUpdate();
    Write("E");
    Write("F");
    pager.Last();
    ASSERT_EQ(pager.CurrentPage(), 2);
    // The list now holds one entry while this window still sits at page 2. Previous must land on
    // G, the entry that exists, not a page from the old list.
    pages.RemoveAll();  // emptied again behind this window's back
    pages.Add("/regatta/G.htm");
    index = 0;
    EXPECT_TRUE(pager.CanPrevious());
    ReportPager::Action prev = pager.Previous();
    EXPECT_EQ(prev.path, "/regatta/G.htm");
}

TEST_F(ReportPagerTest, OpeningAFileByHandKeepsTheTitleAndNextShowsTheFirstPage)
{
    Write("A");
    Write("B");
    // A file opened by hand is loaded but lies outside the list, so the page number becomes -1
    // while the title keeps naming the last list page.
    ReportPager::Action opened = pager.OpenedByHand("/elsewhere/old.htm");
    EXPECT_EQ(opened.kind, ReportPager::Action::Load);
    EXPECT_EQ(opened.path, "/elsewhere/old.htm");
    EXPECT_EQ(pager.CurrentPage(), -1);
    EXPECT_EQ(pager.CurrentPath(), "/elsewhere/old.htm");
    EXPECT_EQ(pager.FrameTitle(), "Wendax Report @ /regatta/B.htm");
    EXPECT_FALSE(pager.CanPrevious());
    ASSERT_TRUE(pager.CanNext());

    // Next from outside the list starts at page 0.
    EXPECT_EQ(pager.Next().path, "/regatta/A.htm");
    EXPECT_EQ(pager.CurrentPage(), 0);
}

TEST_F(ReportPagerTest, PagingCommandsAreAvailableByPosition)
{
    Write("A");
    Write("B");
    Write("C");
    struct Case {
        int page;
        bool first, next;
    };
    // Each case gives the page to reach, whether First and Previous are available there, and
    // whether Next and Last are.
    for (Case c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        pager.First();
        while (pager.CurrentPage() < c.page) pager.Next();
        SCOPED_TRACE(c.page);
        EXPECT_EQ(pager.CanFirst(), c.first);
        EXPECT_EQ(pager.CanPrevious(), c.first);
        EXPECT_EQ(pager.CanNext(), c.next);
        EXPECT_EQ(pager.CanLast(), c.next);
    }
    EXPECT_EQ(pager.First().path, "/regatta/A.htm");
    EXPECT_EQ(pager.Last().path, "/regatta/C.htm");
}

TEST_F(ReportPagerTest, FirstDisplayShowsTheEventsCurrentPageOnlyWhenTheListHasOne)
{
    // An empty list gives nothing to show and an empty title.
    EXPECT_EQ(pager.InitialShow().kind, ReportPager::Action::None);
    EXPECT_EQ(pager.FrameTitle(), "");

    pages.Add("/regatta/A.htm");
    pages.Add("/regatta/B.htm");
    index = 0;
    // A window built after pages exist shows the page at the shared index on its first display.
    ReportPager late(pages, index);
    ReportPager::Action shown = late.InitialShow();
    EXPECT_EQ(shown.path, "/regatta/A.htm");
    EXPECT_EQ(late.CurrentPage(), 0);
}

TEST_F(ReportPagerTest, EventViewHintsAreNotPageNotices)
{
    Write("A");
    Write("B");
    pager.First();
    // None of these values is an index into the two-entry list, so each is ignored and page 0
    // stays current.
    for (int hint : {2 * 65536, 3 * 65536 + 5, -7})
        EXPECT_EQ(pager.OnNotice(hint).kind, ReportPager::Action::None) << hint;
    EXPECT_EQ(pager.CurrentPage(), 0);
}

TEST_F(ReportPagerTest, APageDiscardedDownToAnEmptyListLeavesTheViewAsItIs)
{
    Write("A");
    pages.RemoveAll();
    index = -1;
    // -1 is announced once the list has been emptied; the window keeps what it shows.
    EXPECT_EQ(pager.OnNotice(-1).kind, ReportPager::Action::None);
    EXPECT_EQ(pager.CurrentPath(), "/regatta/A.htm");
    EXPECT_EQ(pager.FrameTitle(), "Wendax Report @ /regatta/A.htm");
}

}  // namespace
