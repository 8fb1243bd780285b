// File > "Publish ..." from the event window, the recent file list as the menu shows it,
// and a command-line file that cannot be opened.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "docview/RecentFileList.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>

namespace {

using PublishRecentTest = AppFixture;

}  // namespace

// Publish writes the site folder and reports the file count. A second run into the same folder
// reports that no page changed, and cancelling the folder dialog writes nothing.
TEST_F(PublishRecentTest, PublishWritesTheSiteAndSaysHowManyFilesWereWritten)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    CWendaxView* view = View(doc);
    // Refreshes the command states so the Publish action reflects the open event.
    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().Action(Cmd::Publish)->isEnabled());
    EXPECT_EQ(Frame().Action(Cmd::Publish)->text(), "&Publish ...");

    const QString site = Path("site");
    FileDialog::SetNextFileName(site);
    ASSERT_TRUE(view->OnCommand(Cmd::Publish));
    EXPECT_TRUE(QFileInfo::exists(site + "/index.htm"));
    EXPECT_TRUE(QFileInfo::exists(site + "/laser.htm"));
    const QString first = Frame().statusBar()->currentMessage();
    EXPECT_TRUE(first.contains(" files written to " + site)) << FromQ(first);

    // The second run targets the same folder with unchanged data, which gives the "No page
    // changed" status.
    FileDialog::SetNextFileName(site);
    view->OnCommand(Cmd::Publish);
    EXPECT_TRUE(Frame().statusBar()->currentMessage().startsWith("No page changed"))
        << FromQ(Frame().statusBar()->currentMessage());
    // Nothing of the run lands in the event's report page list.
    EXPECT_EQ(doc->reportPages.GetCount(), 0);

    // Cancelling the folder dialog writes nothing.
    QDir(site).removeRecursively();
    // An empty name answers the dialog as cancelled. The folder was removed just before, so its
    // absence shows nothing was written.
    FileDialog::SetNextFileName(QString());
    view->OnCommand(Cmd::Publish);
    EXPECT_FALSE(QFileInfo::exists(site));
}

// The home prefix becomes "~" only on a whole folder name. A trailing '/' on the home makes no
// difference, "/home/anna" is not under "/home/ann", and a home of "/" leaves the path as it is.
TEST_F(PublishRecentTest, RecentFilesShowTheHomeAsTildeAndHoldEachFileOnce)
{
    struct Case {
        const char* path;
        const char* home;
        const char* shown;
    } cases[] = {
        {"/home/ann/regattas/demo.evt", "/home/ann", "~/regattas/demo.evt"},
        {"/home/ann/demo.evt", "/home/ann/", "~/demo.evt"},
        {"/home/anna/demo.evt", "/home/ann", "/home/anna/demo.evt"},
        {"/srv/club/demo.evt", "/home/ann", "/srv/club/demo.evt"},
        {"/demo.evt", "/", "/demo.evt"},
    };
    // Both sides are converted to native separators so the cases hold on any platform.
    for (const Case& c : cases)
        EXPECT_EQ(RecentFileList::DisplayName(QDir::fromNativeSeparators(c.path), c.home),
                  QDir::toNativeSeparators(c.shown))
            << c.path;

    // A list saved with one file under several names is read back with it once.
    OpenTestEvent();
    const QString real = QFileInfo(Path("spring.evt")).canonicalFilePath();
    // The "sub" folder must exist for "sub/../spring.evt" to reach the real file.
    QDir().mkpath(Path("sub"));
    {
        QSettings& s = Settings::Store();
        s.beginGroup(WendaxSetting::kRecentSection);
        s.setValue("File1", Path("sub/../spring.evt"));
        s.setValue("File2", real);
        s.setValue("File3", Path("./spring.evt"));
        s.setValue("File4", Path("other.evt"));
        s.endGroup();
        // Synced so the list's Load reads the values written here.
        s.sync();
    }
    RecentFileList list(6);
    list.Load();
    // Three spellings of spring.evt collapse to its canonical path, kept once. other.evt is
    // expected in its cleaned form.
    EXPECT_EQ(list.Files(), (QStringList{real, QDir::cleanPath(Path("other.evt"))}));
    // The menu shows the list's paths.
    app->Docs().Recent().Load();
    // The signal rebuilds the menu from the reloaded list. With two files, item 2 shows and item 3
    // stays hidden.
    emit app->Docs().RecentFilesChanged();
    EXPECT_TRUE(Frame().Action(Cmd::FileMru1)->text().startsWith("&1 "));
    EXPECT_TRUE(Frame().Action(Cmd::FileMru1)->text().endsWith("spring.evt"));
    EXPECT_TRUE(Frame().Action(Cmd::FileMru1 + 1)->isVisible());
    EXPECT_FALSE(Frame().Action(Cmd::FileMru1 + 2)->isVisible());
}

TEST_F(PublishRecentTest, AMissingFileOnTheCommandLineLeavesAnEmptyFrameOpen)
{
    // The old app is closed and destroyed before a new one starts with the missing file as its
    // only argument.
    app->Docs().CloseAllDocuments();
    app.reset();
    app = std::make_unique<CWendaxApp>();
    const QString missing = Path("missing.evt");
    // Start-up still succeeds. It reports the file, opens no document, adds nothing to the recent
    // list and shows the main frame.
    ASSERT_TRUE(app->InitInstance(CWendaxApp::ParseCommandLine({missing})));
    EXPECT_TRUE(AppPrompter().Saw("Unable to open the event file " + FromQ(missing)));
    EXPECT_TRUE(app->Docs().Documents().empty());
    EXPECT_TRUE(app->Docs().Recent().Files().isEmpty());
    ASSERT_TRUE(app->MainFrame());
    EXPECT_TRUE(app->MainFrame()->isVisible());
}
