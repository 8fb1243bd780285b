// The report window on the event's report page list, and the mails of report pages
// handed to a stand-in mail program.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "mail/MailCommands.h"
#include "mail/XdgMailHandOff.h"
#include "docview/CChildFrame.h"
#include "reports/ReportViewCommands.h"
#include "reports/ReportView.h"
#include "setup/select_fleet.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QTest>
#include <QWebEngineView>

namespace {

class ReportWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // An ASSERT failing in SetUp stops the test before its body runs, so every test can rely
        // on doc.
        doc = OpenTestEvent();
        ASSERT_NE(doc, nullptr);
    }

    // What the report writer does for one page: write it, enter it in the list (or find
    // it there), make it current and announce it.
    std::string WritePage(const char* name)
    {
        QString file = QString("%1.htm").arg(name);
        // The page's title and heading both carry its name, and Shows relies on the title to know
        // the page itself has loaded.
        WriteFile(file, QString("<html><head><title>%1</title></head><body><h1>%1</h1></body></html>")
                            .arg(name)
                            .toUtf8()
                            .constData());
        std::string path = PathFromQ(Path(file));
        // FindOrAdd gives the existing index when the path is already listed, so a page written
        // twice keeps one entry. That index becomes the current one.
        doc->reportIndex = doc->reportPages.FindOrAdd(path);
        // Announcing the index is how the report window hears of a new page. It follows the page
        // only while auto-update is on (see 241).
        doc->UpdateAllViews(doc->reportIndex);
        return path;
    }

    ReportView* OpenReportWindow()
    {
        Frame().UpdateCommandUI();
        // This is an EXPECT, not an ASSERT, because the helper returns a value. A disabled action
        // is reported and the dispatch is still tried.
        EXPECT_TRUE(Frame().Action(Cmd::ReportView)->isEnabled());
        Frame().Dispatch(Cmd::ReportView);
        // The result is null when the active view is not a report view, and callers check for that
        // with ASSERT_NE.
        return dynamic_cast<ReportView*>(Frame().ActiveView());
    }

    // Waits until the web view shows `path` (the page's title is its name).
    static bool Shows(ReportView* view, const std::string& path)
    {
        QUrl url = QUrl::fromLocalFile(PathToQ(path));
        QString title = QFileInfo(PathToQ(path)).completeBaseName();
        // Requiring the title as well as the URL waits for the page's own text, not just for
        // navigation. It gives up after 20 seconds and returns false.
        return QTest::qWaitFor([&] { return view->WebView()->url() == url && view->WebView()->title() == title; },
                               20000);
    }

    bool Enabled(int id)
    {
        // Enable states are recomputed before each read, so the answer reflects the command just
        // dispatched.
        Frame().UpdateCommandUI();
        return Frame().Action(id)->isEnabled();
    }

    CWendaxDoc* doc = nullptr;
};

TEST_F(ReportWindowTest, FollowsEachNewPageAndPagesBack)
{
    std::string laser = WritePage("laser");
    ReportView* view = OpenReportWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shows(view, laser));
    // "@" in the window title marks a window that follows new pages. With auto-update off it reads
    // "=>" instead (see 242).
    EXPECT_EQ(view->Frame()->windowTitle(), ToQ("Wendax Report @ " + laser));
    // While the report window is active, the frame shows the report menu and the report toolbar.
    EXPECT_EQ(Frame().CurrentMenuId(), ReportCmd::Menu);
    EXPECT_EQ(Frame().ToolbarIds(), ReportToolbar());

    std::string topper = WritePage("topper");
    std::string keel = WritePage("keel");
    EXPECT_TRUE(Shows(view, keel));
    // Three pages are listed: laser at 0, topper at 1 and keel at 2. Following keel puts the pager
    // on 2, which leaves Next and Last with nowhere to go.
    EXPECT_EQ(view->Pager()->CurrentPage(), 2);
    EXPECT_FALSE(Enabled(ReportCmd::Next));
    EXPECT_FALSE(Enabled(ReportCmd::Last));
    EXPECT_TRUE(Enabled(ReportCmd::First));

    Frame().Dispatch(ReportCmd::Previous);
    EXPECT_TRUE(Shows(view, topper));
    EXPECT_EQ(view->Frame()->windowTitle(), ToQ("Wendax Report @ " + topper));
    Frame().Dispatch(ReportCmd::First);
    EXPECT_TRUE(Shows(view, laser));
    EXPECT_FALSE(Enabled(ReportCmd::Previous));
    Frame().Dispatch(ReportCmd::Last);
    EXPECT_TRUE(Shows(view, keel));
}

TEST_F(ReportWindowTest, PageKeysPageThroughTheList)
{
    std::string laser = WritePage("laser");
    std::string topper = WritePage("topper");
    std::string keel = WritePage("keel");
    ReportView* view = OpenReportWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shows(view, keel));
    Frame().activateWindow();
    view->setFocus();
    // The key goes to whichever widget holds focus after setFocus, and falls back to the view when
    // none does.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view;
    // Home, PageDown, End and PageUp page to the first, next, last and previous entry. For
    // example, PageDown from laser at 0 gives topper at 1.
    QTest::keyClick(target, Qt::Key_Home);
    EXPECT_TRUE(Shows(view, laser));
    QTest::keyClick(target, Qt::Key_PageDown);
    EXPECT_TRUE(Shows(view, topper));
    QTest::keyClick(target, Qt::Key_End);
    EXPECT_TRUE(Shows(view, keel));
    QTest::keyClick(target, Qt::Key_PageUp);
    EXPECT_TRUE(Shows(view, topper));
}

TEST_F(ReportWindowTest, WithoutAutoUpdateStaysOnItsPageAndReloadsItWhenRewritten)
{
    std::string laser = WritePage("laser");
    ReportView* view = OpenReportWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shows(view, laser));
    // Auto-update starts on, and this dispatch turns it off, as the title change and the unchecked
    // action show.
    Frame().Dispatch(ReportCmd::AutoUpdate);
    EXPECT_EQ(view->Frame()->windowTitle(), ToQ("Wendax Report => " + laser));
    Frame().UpdateCommandUI();
    EXPECT_FALSE(Frame().Action(ReportCmd::AutoUpdate)->isChecked());

    WritePage("topper");
    // With auto-update off, topper is added to the list but the window stays on index 0.
    EXPECT_EQ(view->Pager()->CurrentPage(), 0);
    EXPECT_EQ(view->WebView()->url(), QUrl::fromLocalFile(PathToQ(laser)));

    // The page shown is written anew: the window shows the new text.
    WriteFile("laser.htm", "<html><head><title>laser again</title></head></html>");
    // Announcing the index of the page already shown makes the window reload it even with
    // auto-update off.
    doc->reportIndex = 0;
    doc->UpdateAllViews(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->WebView()->title() == "laser again"; }, 20000));
    // Topper was listed while the window stayed at 0, so Next has a page to go to.
    EXPECT_TRUE(Enabled(ReportCmd::Next));
}

TEST_F(ReportWindowTest, ClearListEndsPagingAndTheNextReportStartsANewList)
{
    WritePage("laser");
    WritePage("topper");
    ReportView* view = OpenReportWindow();
    ASSERT_NE(view, nullptr);
    Frame().Dispatch(ReportCmd::First);
    ASSERT_TRUE(Enabled(ReportCmd::ClearList));
    Frame().Dispatch(ReportCmd::ClearList);
    EXPECT_TRUE(doc->reportPages.IsEmpty());
    // After clearing, the list is empty and the current index is -1. That disables every paging
    // command, Clear List and Report View itself.
    EXPECT_EQ(doc->reportIndex, -1);
    for (int id : {ReportCmd::Next, ReportCmd::Last, ReportCmd::First, ReportCmd::Previous, ReportCmd::ClearList})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(Cmd::ReportView));

    std::string keel = WritePage("keel");
    // The window stays open after clearing, and the next page written starts a new list of one,
    // which the window shows.
    EXPECT_TRUE(Shows(view, keel));
    EXPECT_EQ(doc->reportPages.GetCount(), 1);
}

TEST_F(ReportWindowTest, AFileOpenedByHandKeepsTheTitleAndNextShowsTheFirstPage)
{
    std::string laser = WritePage("laser");
    std::string topper = WritePage("topper");
    ReportView* view = OpenReportWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shows(view, topper));
    WriteFile("old.htm", "<html><head><title>old</title></head></html>");
    // The file dialog is scripted to return old.htm, so Open shows a file that is not in the list.
    FileDialog::SetNextFileName(Path("old.htm"));
    Frame().Dispatch(ReportCmd::Open);
    EXPECT_TRUE(Shows(view, PathFromQ(Path("old.htm"))));
    EXPECT_EQ(view->Frame()->windowTitle(), ToQ("Wendax Report @ " + topper));
    // A page opened by hand lies outside the list. The pager index is -1 and the title keeps the
    // last listed page, so Previous is disabled and Next goes to index 0.
    EXPECT_EQ(view->Pager()->CurrentPage(), -1);
    EXPECT_FALSE(Enabled(ReportCmd::Previous));

    Frame().Dispatch(ReportCmd::Next);
    EXPECT_TRUE(Shows(view, laser));
}

TEST_F(ReportWindowTest, ClosesWithItsEvent)
{
    WritePage("laser");
    ASSERT_NE(OpenReportWindow(), nullptr);
    EXPECT_EQ(Frame().MdiArea()->subWindowList().size(), 2);
    app->Docs().CloseDocument(*doc, false);
    // The closed windows go away through deferred deletion. Delivering those events empties the
    // MDI area's list before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Frame().MdiArea()->subWindowList().isEmpty());
}

// A stand-in for xdg-email: appends its arguments, each ended by a NUL, and a closing
// mark to a file, and ends with the exit code it is given.
class MailTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        ASSERT_TRUE(m_bin.isValid());
        m_log = m_bin.filePath("args.txt");
        Program(0);
        m_handOff = std::make_unique<XdgMailHandOff>(m_bin.filePath("xdg-email"));
        // The previous hand-off is kept so TearDown can restore it for later tests.
        m_previous = SetMailHandOff(m_handOff.get());
        doc->control[1].flags |= kSlotHasReports;
        doc->control[3].flags |= kSlotHasReports;
        doc->registrations.Add(new SRecord("21;Gust;A;Ann;;;;;ann@example.org"));
        // The fleet field "aC" makes this boat one the tests expect in both fleet A's and fleet
        // C's mails.
        doc->registrations.Add(new SRecord("22;Puff;aC;Bob;;;;;bob@example.org"));
        doc->registrations.Add(new SRecord("23;Calm;C;Cy;;;;;cy@example.org"));
    }
    void TearDown() override
    {
        SetMailHandOff(m_previous);
        ReportWindowTest::TearDown();
    }

    void Program(int exitCode)
    {
        QFile f(m_bin.filePath("xdg-email"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Ending each argument with a NUL keeps arguments that contain newlines, such as --body,
        // whole. The closing mark separates calls in the shared log, and the script then exits
        // with the given code.
        f.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\000' \"$a\"; done >> '%1'\n"
                        "printf -- '--end--\\000' >> '%1'\nexit %2\n")
                    .arg(m_log)
                    .arg(exitCode)
                    .toUtf8());
        f.close();
        // The hand-off runs the file directly, so the owner needs execute permission.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The argument lists of every call, in order.
    std::vector<QStringList> Calls() const
    {
        std::vector<QStringList> calls;
        QFile f(m_log);
        // A missing log means no call was made, which gives an empty list.
        if (!f.open(QIODevice::ReadOnly)) return calls;
        QStringList current;
        // SkipEmptyParts also drops an empty argument, so such an argument would never appear in a
        // call.
        for (const QString& arg : QString::fromUtf8(f.readAll()).split(QChar(0), Qt::SkipEmptyParts)) {
            if (arg == "--end--") {
                calls.push_back(current);
                current.clear();
            } else {
                current << arg;
            }
        }
        return calls;
    }

    void ChooseFleet(char letter)
    {
        // This queues a handler for the next dialog shown. A letter of 0 leaves "All Available
        // Fleets" ticked; any other letter picks that fleet and clears the All box.
        DialogScript::Queue([letter](QDialog& d) {
            auto& dialog = static_cast<select_fleet&>(d);
            if (letter) {
                dialog.SetLetter(letter);
                dialog.AllBox()->setChecked(false);
            }
            dialog.accept();
        });
    }

    QTemporaryDir m_bin;
    QString m_log;
    std::unique_ptr<XdgMailHandOff> m_handOff;
    MailHandOff* m_previous = nullptr;
};

// The value after each occurrence of `option`.
QStringList Values(const QStringList& args, const QString& option)
{
    QStringList out;
    // The loop stops before the last argument, so an option with no value after it is ignored. For
    // example, {"--bcc","x","--bcc","y"} gives {"x","y"}.
    for (int i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option) out << args[i + 1];
    return out;
}

TEST_F(MailTest, FleetReportOfAllFleetsMailsEachFleetsPagesToItsBoats)
{
    std::string laser = WritePage("laser");
    std::string laser2 = WritePage("laser_02");
    std::string keel = WritePage("keel");
    // Four pages are written but two mails are expected, one with both laser pages and one with
    // keel. Topper's page goes in neither.
    WritePage("topper");
    ASSERT_TRUE(Enabled(Cmd::SendFleetReport));
    ChooseFleet(0);  // "All Available Fleets" stays ticked
    Frame().Dispatch(Cmd::SendFleetReport);

    std::vector<QStringList> calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(Values(calls[0], "--subject"), QStringList{"Wendax - Race Score Report"});
    EXPECT_EQ(Values(calls[0], "--body"),
              QStringList{"Spring Series\nLake Club\nLaser Standard\nOne design\n\nFleet Score Report(s) Attached  "});
    // laser_02 goes with laser, so a page whose name is a fleet's name plus a suffix counts as
    // that fleet's page.
    EXPECT_EQ(Values(calls[0], "--attach"), (QStringList{PathToQ(laser), PathToQ(laser2)}));
    // Each boat gets the mail without seeing the other boats' addresses.
    EXPECT_EQ(Values(calls[0], "--bcc"), (QStringList{"ann@example.org", "bob@example.org"}));
    // Addresses are passed only as --bcc, never as --to.
    EXPECT_TRUE(Values(calls[0], "--to").isEmpty());
    EXPECT_EQ(Values(calls[1], "--attach"), QStringList{PathToQ(keel)});
    EXPECT_EQ(Values(calls[1], "--bcc"), (QStringList{"bob@example.org", "cy@example.org"}));
    EXPECT_TRUE(Prompter().messages.empty());
}

TEST_F(MailTest, FleetReportOfOneFleetAndTheFleetsOwnCommand)
{
    std::string keel = WritePage("keel");
    WritePage("laser");
    ChooseFleet('C');
    Frame().Dispatch(Cmd::SendFleetReport);
    // Calls() rereads the whole log each time, so the count grows across dispatches.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Values(Calls()[0], "--attach"), QStringList{PathToQ(keel)});

    // With fleet 1 selected in the view, Send Reports mails that fleet with no dialog queued. The
    // second call goes to the two boats of fleet A.
    View(doc)->SetSelectedFleet(1);
    EXPECT_TRUE(Enabled(Cmd::SendReports));
    Frame().Dispatch(Cmd::SendReports);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Values(Calls()[1], "--bcc"), (QStringList{"ann@example.org", "bob@example.org"}));
}

TEST_F(MailTest, ReportWindowMailsThePageShown)
{
    WritePage("laser");
    std::string keel = WritePage("keel");
    ReportView* view = OpenReportWindow();
    ASSERT_NE(view, nullptr);
    // Only the page shown is attached: keel, the last one written, which the window follows. It
    // gets its own subject and body.
    Frame().Dispatch(ReportCmd::SendReport);
    ASSERT_EQ(Calls().size(), 1u);
    QStringList args = Calls()[0];
    EXPECT_EQ(Values(args, "--subject"), QStringList{"Wendax report"});
    EXPECT_EQ(Values(args, "--body"), QStringList{"Spring Series\nLake Club\nReport attached\n "});
    EXPECT_EQ(Values(args, "--attach"), QStringList{PathToQ(keel)});
    EXPECT_TRUE(Values(args, "--to").isEmpty());
}

TEST_F(MailTest, WithoutAMailProgramTheMailBecomesADraftBesideTheEvent)
{
    WritePage("laser");
    // With exit code 3, the mail is saved as a .eml draft named after the page, beside the event.
    // One message tells the user the draft's path.
    Program(3);  // xdg-email found no mail program
    ChooseFleet('A');
    Frame().Dispatch(Cmd::SendFleetReport);
    QString draft = Path("laser.eml");
    EXPECT_TRUE(QFileInfo::exists(draft));
    ASSERT_EQ(Prompter().messages.size(), 1u);
    EXPECT_NE(Prompter().messages[0].text.find(PathFromQ(draft)), std::string::npos);

    SetMailHandOff(nullptr);
    // A program that does not exist takes the same draft route. The draft is named laser_2.eml
    // because laser.eml is already there.
    XdgMailHandOff missing(m_bin.filePath("no-such-program"));
    SetMailHandOff(&missing);
    ChooseFleet('A');
    Frame().Dispatch(Cmd::SendFleetReport);
    EXPECT_TRUE(QFileInfo::exists(Path("laser_2.eml")));
    // The fixture's hand-off goes back before the local one is destroyed at the end of the test.
    SetMailHandOff(m_handOff.get());
}

TEST_F(MailTest, AFailingMailProgramIsReportedOnce)
{
    WritePage("laser");
    Program(1);
    ChooseFleet('A');
    Frame().Dispatch(Cmd::SendFleetReport);
    ASSERT_EQ(Prompter().messages.size(), 1u);
    // A failing exit code yields exactly one message.
    EXPECT_EQ(Prompter().messages[0].text, "Send Mail failed to send message.");
}

TEST_F(MailTest, SendEventAttachesTheEventFile)
{
    Frame().Dispatch(Cmd::FileSendMail);
    ASSERT_EQ(Calls().size(), 1u);
    // An unmodified event is attached from its own file.
    EXPECT_EQ(Values(Calls()[0], "--attach"), QStringList{Path("spring.evt")});

    doc->SetModified(true);
    // With unsaved changes, a copy named spring.evt in another folder is attached. The document's
    // base name still points at the original.
    Frame().Dispatch(Cmd::FileSendMail);
    ASSERT_EQ(Calls().size(), 2u);
    QString copy = Values(Calls()[1], "--attach").value(0);
    EXPECT_NE(copy, Path("spring.evt"));
    EXPECT_EQ(QFileInfo(copy).fileName(), "spring.evt");
    EXPECT_EQ(doc->BaseName(), PathFromQ(Path("spring")));
}

}  // namespace
