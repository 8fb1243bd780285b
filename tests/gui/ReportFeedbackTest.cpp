// What the program tells a user after a report command and when an event opens beside
// pages of an earlier run, where the report window opens, the user guide behind F1, and
// the lock-key panes of the status bar.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "app/UserGuide.h"
#include "docview/CChildFrame.h"
#include "event/OptionFlags.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QUrl>

namespace {

// The event has an event-wide title line (@) and two fleets, A and B, with one boat each. Fleet
// A's report name is "laser", so a laser.htm beside the event counts as a page of an earlier run,
// and fleet B's "topper" has no such file in these tests.
const char* kEvent =
    "ConTrol;Title;@;Spring Series;Lake Club;spring;;\r\n"
    "ConTrol;Title;A;Laser Standard;One design;laser;;\r\n"
    "ConTrol;Title;B;Topper;;topper;;\r\n"
    "11;One;A;Ann;\r\n"
    "21;Two;B;Bob;\r\n";

class ReportFeedback : public AppFixture {
protected:
    // The event file is written anew on each call, so the loop at 69 opens the same text every
    // round. The cast assumes the document manager makes a CWendaxDoc for .evt files.
    CWendaxDoc* Open()
    {
        WriteFile("spring.evt", kEvent);
        return static_cast<CWendaxDoc*>(app->Docs().OpenDocumentFile(Path("spring.evt")));
    }
};

}  // namespace

TEST_F(ReportFeedback, TheStatusBarSaysHowManyPagesWereWritten)
{
    CWendaxDoc* doc = Open();
    ASSERT_TRUE(doc);
    // With no report page listed yet, Report View is disabled.
    EXPECT_FALSE(Frame().Action(Cmd::ReportView)->isEnabled());
    View(doc)->OnCommand(Cmd::ScoreActiveFleets);  // fleets A and B
    // Both the count and the singular or plural form follow the run just made: scoring two fleets
    // gives "2 pages", and the registration total gives "1 page".
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QString::fromUtf8("2 pages written \u2014 View > Report View"));
    View(doc)->OnCommand(Cmd::TotalRegistration);
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QString::fromUtf8("1 page written \u2014 View > Report View"));
    // The enable state is checked only after UpdateCommandUI has recomputed it from the pages now
    // listed.
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(Cmd::ReportView)->isEnabled());
}

TEST_F(ReportFeedback, PagesOfAnEarlierRunCanBeViewedAndSent)
{
    WriteFile("laser.htm", "<html></html>");
    WriteFile("wendax.htm", "template");
    CWendaxDoc* doc = Open();
    ASSERT_TRUE(doc);
    // Opening the event alone lists laser.htm, so the report commands are enabled without running
    // a report. Only fleet A's slot gets the has-reports mark.
    EXPECT_EQ(doc->reportPages.GetCount(), 1);
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(Cmd::ReportView)->isEnabled());
    EXPECT_TRUE(Frame().Action(Cmd::SendFleetReport)->isEnabled());
    EXPECT_TRUE(doc->control[1].flags & kSlotHasReports);
    EXPECT_FALSE(doc->control[2].flags & kSlotHasReports);
}

TEST_F(ReportFeedback, TheReportWindowOpensBesideTheEventWindow)
{
    WriteFile("laser.htm", "<html></html>");
    // Placement is checked at two frame sizes. The screen width is printed with any failure to
    // tell the rounds apart.
    for (QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        Frame().showNormal();
        Frame().resize(screen);
        // Lets the resize reach the MDI area before the event window is created and placed.
        QApplication::processEvents();
        CWendaxDoc* doc = Open();
        ASSERT_TRUE(doc);
        QMdiSubWindow* event = app->Docs().Frames(doc).front();
        Frame().Dispatch(Cmd::ReportView);
        const auto frames = app->Docs().Frames(doc);
        ASSERT_EQ(frames.size(), 2u);
        const QRect area = Frame().MdiArea()->viewport()->rect();
        const QRect report = frames.back()->geometry();
        EXPECT_FALSE(event->geometry().intersects(report)) << screen.width();
        EXPECT_TRUE(area.contains(report)) << screen.width();
        EXPECT_TRUE(area.contains(event->geometry())) << screen.width();
        // Closing every document ends each round, so the next Open makes fresh windows. front()
        // and back() are then this round's event and report windows.
        app->Docs().CloseAllDocuments();
    }
}

TEST_F(ReportFeedback, HelpTopicsOpensTheUserGuide)
{
    QUrl opened;
    // A recorder stands in for the opener, so the test only records the URL handed over. The old
    // opener is put back before the checks run.
    const GuideOpener old = SetGuideOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(Cmd::HelpFinder)->isEnabled());
    Frame().Dispatch(Cmd::HelpFinder);
    SetGuideOpener(old);
    EXPECT_TRUE(opened.isLocalFile());
    EXPECT_TRUE(opened.toLocalFile().endsWith("/guide/index.html")) << opened.toString().toStdString();
    EXPECT_EQ(Frame().Action(Cmd::HelpFinder)->shortcut(), QKeySequence("F1"));
}

TEST_F(ReportFeedback, LockKeyPanesOnlyWhereTheirStateCanBeRead)
{
    // The offscreen platform cannot tell the lock keys' state: no panes that might lie.
    EXPECT_EQ(Frame().CapsPane(), nullptr);
    EXPECT_EQ(Frame().NumPane(), nullptr);
    // Besides the accessors, no label in the status bar may carry the lock-key texts.
    for (QLabel* label : Frame().statusBar()->findChildren<QLabel*>()) {
        EXPECT_NE(label->text(), "CAP");
        EXPECT_NE(label->text(), "NUM");
    }
}
