// The application and its main frame: start-up, opening and closing events, New,
// the command line and the race windows.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "event/TitlePage.h"
#include "setup/classProperties.h"
#include "docview/CChildFrame.h"
#include "race/CRaceDoc.h"
#include "setup/select_fleet.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <clocale>

namespace {

using AppTest = AppFixture;

// Queues a script for the next property sheet: it edits the Title page's state to the given first
// line and file base, then presses OK. The two pointers are captured by value and read only when
// the sheet opens, so callers pass string literals that outlive the queued callback.
void FillTitle(const char* line1, const char* base)
{
    QueueSheet([line1, base](classProperties& sheet) {
        sheet.Edit<TitlePage::State>(SheetPageId::Title, [line1, base](TitlePage::State& s) {
            s.line1 = line1;
            s.fileBase = base;
        });
        sheet.accept();
    });
}

}  // namespace

// Checks the state InitInstance leaves behind in SetUp, before any event is opened.
TEST_F(AppTest, StartsWithAnEmptyMaximisedFrame)
{
    EXPECT_TRUE(app->Docs().Documents().empty());
    EXPECT_TRUE(Frame().MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(Frame().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Frame().MdiArea()->background().color(), QColor(0x60, 0x60, 0xC0));
    EXPECT_EQ(Frame().MessagePane()->text(), "Ready  - For Help, press F1");
    EXPECT_EQ(Frame().CurrentMenuId(), Cmd::MainMenu);
    // The 0 entry sits between the three file commands and the three help commands.
    const std::vector<int> toolbar = {Cmd::FileNew,    Cmd::CopyToNew,   Cmd::FileOpen, 0,
                                      Cmd::HelpFinder, Cmd::ContextHelp, Cmd::AppAbout};
    EXPECT_EQ(Frame().ToolbarIds(), toolbar);
    // The enabled states are refreshed before they are read; with no event open, FileNew is on and
    // ReportView is off.
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(Cmd::FileNew)->isEnabled());
    EXPECT_FALSE(Frame().Action(Cmd::ReportView)->isEnabled());
    // Numbers in the files keep their decimal point whatever the user's language.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

// ParseCommandLine is static and needs no running application. Each argument list yields exactly
// one request kind, and a malformed one becomes Invalid rather than a partial request.
TEST_F(AppTest, CommandLineNamesOneRequest)
{
    using L = CWendaxApp::CommandLine;
    EXPECT_EQ(CWendaxApp::ParseCommandLine({}).kind, L::Nothing);
    L open = CWendaxApp::ParseCommandLine({"a.evt"});
    EXPECT_EQ(open.kind, L::Open);
    EXPECT_EQ(open.file, "a.evt");
    EXPECT_EQ(CWendaxApp::ParseCommandLine({"--print", "a.evt"}).kind, L::Print);
    // --screenshot takes its output file first and the event file after it.
    L shot = CWendaxApp::ParseCommandLine({"--screenshot", "o.png", "a.evt"});
    EXPECT_EQ(shot.kind, L::Screenshot);
    EXPECT_EQ(shot.output, "o.png");
    EXPECT_EQ(shot.file, "a.evt");
    // --print without a file, and a second file name, are both refused.
    EXPECT_EQ(CWendaxApp::ParseCommandLine({"--print"}).kind, L::Invalid);
    EXPECT_EQ(CWendaxApp::ParseCommandLine({"a.evt", "b.evt"}).kind, L::Invalid);
}

// OpenTestEvent writes spring.evt, spring.r01 and spring.r02 into the temporary folder before
// opening.
TEST_F(AppTest, OpeningAnEventShowsItsWindowAndEntersTheRecentList)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Title(), "spring");
    CWendaxView* view = View(doc);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Frame()->windowTitle(), "Wendax Event Control => spring");
    // The event window has no close button hint; ChildFrameTest checks the same frame from the
    // style's side.
    EXPECT_FALSE(view->Frame()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Frame().CurrentMenuId(), Cmd::EventMenu);
    EXPECT_EQ(Frame().ToolbarIds().front(), Cmd::FileSave);
    // The recent list stores the absolute path, so the expected entry goes through
    // absoluteFilePath.
    EXPECT_EQ(app->Docs().Recent().Files(), QStringList{QFileInfo(Path("spring.evt")).absoluteFilePath()});
    // Opening it again activates the open document.
    EXPECT_EQ(app->Docs().OpenDocumentFile(Path("spring.evt")), doc);
    EXPECT_EQ(app->Docs().Documents().size(), 1u);
}

// Eight additions leave e8, e7, e6, e5, e4, e3. Adding e5 again moves it to the front: e5, e8, e7,
// e6, e4, e3. The size stays six, so the oldest entries e1 and e2 have dropped out.
TEST_F(AppTest, RecentListKeepsSixNewestFirst)
{
    RecentFileList& recent = app->Docs().Recent();
    for (int i = 1; i <= 8; ++i) recent.Add(Path(QString("e%1.evt").arg(i)));
    recent.Add(Path("e5.evt"));
    ASSERT_EQ(recent.Files().size(), 6);
    EXPECT_TRUE(recent.Files()[0].endsWith("e5.evt"));
    EXPECT_TRUE(recent.Files()[1].endsWith("e8.evt"));
    // A fresh list reads the temporary settings store. Matching the first list shows that Add has
    // already written the entries there.
    RecentFileList reloaded(6);
    reloaded.Load();
    EXPECT_EQ(reloaded.Files(), recent.Files());
}

TEST_F(AppTest, ClosingAModifiedEventAsksToSave)
{
    CWendaxDoc* doc = OpenTestEvent();
    doc->SetModified(true);
    // Cancel keeps the document open. The prompter also records each question, which Saw checks
    // afterwards.
    Prompter().QueueAnswer(MsgAnswer::Cancel);
    EXPECT_FALSE(app->Docs().CloseDocument(*doc));
    EXPECT_EQ(app->Docs().Documents().size(), 1u);
    EXPECT_TRUE(Prompter().Saw(FromQ("Save changes to " + QFileInfo(Path("spring.evt")).absoluteFilePath() + "?")));
    // No closes without saving. The main menu returns once the last document is gone.
    Prompter().QueueAnswer(MsgAnswer::No);
    EXPECT_TRUE(app->Docs().CloseDocument(*doc));
    EXPECT_TRUE(app->Docs().Documents().empty());
    EXPECT_TRUE(Frame().MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(Frame().CurrentMenuId(), Cmd::MainMenu);
}

TEST_F(AppTest, SaveAsWritesTheEventWhereTheDialogSays)
{
    CWendaxDoc* doc = OpenTestEvent();
    doc->SetModified(true);
    // The scripted file dialog answers the Save As question with copy.evt.
    FileDialog::SetNextFileName(Path("copy.evt"));
    ASSERT_TRUE(app->Docs().SaveDocumentAs(*doc));
    EXPECT_TRUE(QFileInfo::exists(Path("copy.evt")));
    EXPECT_FALSE(doc->IsModified());
    // The document title follows the new file's base name.
    EXPECT_EQ(doc->Title(), "copy");
    // The event window's title is the one it got on first display.
    EXPECT_EQ(View(doc)->Frame()->windowTitle(), "Wendax Event Control => spring");
}

TEST_F(AppTest, NewEventRunsTheSettingsThenAddFleet)
{
    // Scripts are queued in the order OnFileNew shows its dialogs: the event's settings sheet,
    // select_fleet choosing letter B, the new class's sheet, then the "Add another Class?" prompt.
    FillTitle("Summer Cup", "summer");
    DialogScript::Queue([](QDialog& d) {
        auto& s = static_cast<select_fleet&>(d);
        s.SetLetter('B');
        s.accept();
    });
    FillTitle("Lasers", "laser");
    Prompter().QueueAnswer(MsgAnswer::No);  // "Add another Class?"
    CWendaxDoc* doc = app->OnFileNew();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Title(), "summer");
    EXPECT_TRUE(doc->IsModified());
    // control[0] carries the event title. B is written to control[2], in line with A at slot 1 in
    // the view tests.
    EXPECT_STREQ(doc->control[0].TitleField(0), "Summer Cup");
    // Both of the new class's lowest flag bits are expected to be set.
    EXPECT_EQ(doc->control[2].flags & 0x3u, 0x3u);
    EXPECT_TRUE(Prompter().Saw("Add another Class?"));
    // The window was shown before its settings were entered; its title stays the one it got then.
    EXPECT_EQ(View(doc)->Frame()->windowTitle(), "Wendax Event Control => Wendax1");
}

TEST_F(AppTest, CancelledNewEventIsClosedAgain)
{
    // Rejecting the first dialog, the settings sheet, ends New, and the new document is closed
    // again.
    DialogScript::Queue([](QDialog& d) { d.reject(); });
    EXPECT_EQ(app->OnFileNew(), nullptr);
    EXPECT_TRUE(app->Docs().Documents().empty());
}

// Only the event file and race 1 are written, so race 2 has no file here.
TEST_F(AppTest, CopyToNewTakesTheControlLinesAndResetsTheRaces)
{
    WriteFile("spring.evt", kTestEvent);
    WriteFile("spring.r01", "ConTrol;;Title;First race;\r\n");
    // The file dialog names the event to copy from; the settings sheet then gives the copy its new
    // title and base.
    FileDialog::SetNextFileName(Path("spring.evt"));
    FillTitle("Autumn Series", "autumn");
    CWendaxDoc* doc = app->OnCopyToNew();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Title(), "autumn");
    // The copied control line for fleet A keeps its lowest flag bit.
    EXPECT_TRUE(doc->control[1].flags & 0x1);
    EXPECT_EQ(doc->registrations.GetCount(), 0);
    // Race 1, whose file exists, keeps state 0x1; race 2 ends at 0.
    EXPECT_EQ(doc->raceStatus[1].state, 0x1);
    EXPECT_EQ(doc->raceStatus[2].state, 0);
    EXPECT_TRUE(doc->IsModified());

    FileDialog::SetNextFileName(QString());  // cancelled file dialog
    EXPECT_EQ(app->OnCopyToNew(), nullptr);
    // The count stays at one because the autumn copy is still open.
    EXPECT_EQ(app->Docs().Documents().size(), 1u);
}

// The status window is opened first, so the shared document is listed under the status type and
// not the entry type.
TEST_F(AppTest, EntryAndStatusWindowsOfARaceShareOneDocument)
{
    CWendaxDoc* doc = OpenTestEvent();
    CRaceDoc* status = app->OpenRaceStatus(*doc, 2);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->raceNumber, 2);
    CRaceDoc* entry = app->OpenRaceEntry(*doc, 2);
    EXPECT_EQ(entry, status);
    EXPECT_EQ(app->FindRaceDoc(2), status);
    EXPECT_EQ(app->Docs().Frames(status).size(), 2u);
    EXPECT_EQ(app->Docs().Documents(CWendaxApp::kRaceStatusType).size(), 1u);
    EXPECT_TRUE(app->Docs().Documents(CWendaxApp::kRaceEntryType).empty());
    // Race 1 has a file but no open document.
    EXPECT_EQ(app->FindRaceDoc(1), nullptr);
    // Closing one window keeps the document for the other.
    delete app->Docs().Frames(status).front();
    EXPECT_EQ(app->FindRaceDoc(2), status);
}

// A race window belongs to the event it was opened from; one that outlives its event
// belongs to none (its saving no longer reaches a closed event).
TEST_F(AppTest, ARaceWindowLeavesItsEventWhenTheEventCloses)
{
    // The race document is tied to the event it was opened from, both by Event() and by lookup of
    // its file path.
    CWendaxDoc* doc = OpenTestEvent();
    CRaceDoc* race = app->OpenRaceEntry(*doc, 2);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->Event(), doc);
    EXPECT_EQ(app->EventOfRaceFile(race->PathName()), doc);
    app->Docs().CloseDocument(*doc, false);
    // ASSERT, because the lines after it use the race document.
    ASSERT_EQ(app->FindRaceDoc(2), race);
    EXPECT_EQ(race->Event(), nullptr);
    EXPECT_EQ(app->EventOfRaceFile(race->PathName()), nullptr);
}

// The event lists no race 12, and spring.r12 does not exist before this call.
TEST_F(AppTest, MissingRaceFileIsCreatedAndKeptOutOfTheRecentList)
{
    CWendaxDoc* doc = OpenTestEvent();
    const QStringList recent = app->Docs().Recent().Files();
    CRaceDoc* race = app->OpenRaceEntry(*doc, 12);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->raceNumber, 12);
    EXPECT_TRUE(QFileInfo::exists(Path("spring.r12")));
    // Opening a race file leaves the recent list as it was.
    EXPECT_EQ(app->Docs().Recent().Files(), recent);
    // Closed while still empty, the file goes again.
    app->Docs().CloseDocument(*race);
    EXPECT_FALSE(QFileInfo::exists(Path("spring.r12")));
}

// RaceTitle switches a display setting of the event. Closing the event stores the switches as a
// string under kCtlFlags, and closing the main frame stores the bar layout as bytes.
TEST_F(AppTest, ToolbarLayoutAndDisplaySwitchesGoToTheSettingsStore)
{
    CWendaxDoc* doc = OpenTestEvent();
    View(doc)->OnCommand(Cmd::RaceTitle);
    app->Docs().CloseDocument(*doc, false);
    EXPECT_EQ(Settings::Get(WendaxSetting::kCtlFlags), "F.....");
    Frame().close();
    EXPECT_FALSE(Settings::GetBytes(WendaxSetting::kBars).isEmpty());
}

// Window > Arrange Icons lines the minimised windows up along the bottom, in the order
// they were opened; it is enabled only while a window is minimised.
TEST_F(AppTest, ArrangeIconsLinesMinimisedWindowsUpAlongTheBottom)
{
    // Two MDI windows: the event window and race 2's status window.
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(app->OpenRaceStatus(*doc, 2));
    // The resize and event processing lay out the MDI area so the viewport height is final.
    Frame().resize(900, 700);
    QApplication::processEvents();
    QList<QMdiSubWindow*> windows = Frame().MdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    Frame().UpdateCommandUI();
    // With nothing minimised, Arrange Icons is disabled.
    EXPECT_FALSE(Frame().Action(Cmd::WindowArrange)->isEnabled());

    for (QMdiSubWindow* w : windows) {
        w->showMinimized();
        // Each icon is moved after being minimised, so only the arrange step can put it back.
        w->move(300, 100);  // dragged away
    }
    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().Action(Cmd::WindowArrange)->isEnabled());
    Frame().Action(Cmd::WindowArrange)->trigger();
    // The icons sit on the viewport's bottom edge. The first starts at x 0 and the second at the
    // first one's width.
    const int bottom = Frame().MdiArea()->viewport()->height();
    EXPECT_EQ(windows[0]->geometry().topLeft(), QPoint(0, bottom - windows[0]->height()));
    EXPECT_EQ(windows[1]->geometry().topLeft(), QPoint(windows[0]->width(), bottom - windows[1]->height()));
}
