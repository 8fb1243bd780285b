// The custom report commands of the event window on a copy of the demo regatta: layouts
// made in the layout dialog (answered with a state), stored, read back with the event and
// run again through wendax-cli give the same pages.
#include "AppFixture.h"
#include "RunProgram.h"

#include "app/CommandIds.h"
#include "platform/SafeFile.h"
#include "reports/CustomReport.h"
#include "reports/ReportView.h"
#include "reports/customRpt.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Reads the whole page. If there is no footer, find gives npos and substr keeps the full text.
std::string ReadPage(const std::string& path)
{
    std::string text;
    ReadWholeFile(path, text);
    // The footer's clock line is the one part that may differ between two runs.
    return text.substr(0, text.find("<div class=\"footer\">"));
}

// Copies every file of the demo resource folder into the temporary folder, then opens demo.evt and
// its window.
class CustomReportCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const auto& entry : fs::directory_iterator(fs::path(WENDAX_RESOURCES) / "demo"))
            fs::copy_file(entry.path(), PathFromQ(Path(ToQ(entry.path().filename().string()))));
        doc = static_cast<CWendaxDoc*>(app->Docs().OpenDocumentFile(Path("demo.evt")));
        ASSERT_TRUE(doc);
        view = View(doc);
        ASSERT_TRUE(view);
    }

    // Answers the next layout dialog: `edit` changes the state it opened with, then OK.
    static void Answer(std::function<void(CustomReportState&)> edit, CustomReportState* opened = nullptr)
    {
        // QueueState answers the next dialog with this state type. The copy made before edit runs
        // records how the dialog was opened.
        QueueState<CustomReportState>([edit, opened](CustomReportState& s) {
            if (opened) *opened = s;
            edit(s);
        });
    }

    // Lists the page paths that reportPages gained from index `from` onwards.
    std::vector<std::string> PagesSince(int from) const
    {
        std::vector<std::string> pages;
        for (int i = from; i < doc->reportPages.GetCount(); ++i) pages.push_back(doc->reportPages.GetStr(i));
        return pages;
    }

    CWendaxDoc* doc = nullptr;
    CWendaxView* view = nullptr;
};

// Builds one break level from a selection, a break, a text and the count and index switches.
CustomLevel Level(CustomSelection s, CustomBreak b, const char* text = "", bool count = false, bool index = false)
{
    CustomLevel l;
    l.SetSelection(s);
    l.SetBreak(b);
    l.text = text;
    l.SetCount(count);
    l.SetIndex(index);
    return l;
}

}  // namespace

TEST_F(CustomReportCommandsTest, LayoutsMadeInTheDialogRunAgainThroughTheCommandLine)
{
    // Manage: the dialog only stores the layout.
    CustomReportState opened;
    // In manage mode, the dialog saves the Clubs layout without producing a page, yet the event
    // counts as changed.
    Answer(
        [](CustomReportState& s) {
            s.layout.name = "Clubs";
            s.layout.title = "Entries by club";
            s.layout.levels[0] = Level(CustomSelection::From, CustomBreak::Page, "", true, true);
            s.layout.levels[1] = Level(CustomSelection::Fleet, CustomBreak::Continuous, "", true);
            s.layout.levels[2] = Level(CustomSelection::Group, CustomBreak::Continuous, "Junior,Master", true);
            s.layout.SetTotalCount(true);
        },
        &opened);
    // The enabled states are refreshed before the action is checked and triggered.
    Frame().UpdateCommandUI();
    ASSERT_TRUE(Frame().Action(Cmd::CustomReport)->isEnabled());
    Frame().Action(Cmd::CustomReport)->trigger();
    EXPECT_EQ(opened.kind, kCustomManage);
    EXPECT_TRUE(opened.names.empty());
    EXPECT_EQ(doc->reportPages.GetCount(), 0);
    ASSERT_EQ(CustomLayoutNames(*doc), std::vector<std::string>{"Clubs"});
    EXPECT_TRUE(doc->IsModified());

    // Registration: the stored layout is chosen by name and run.
    Answer([this](CustomReportState& s) { ChooseCustomLayout(*doc, s, "Clubs"); }, &opened);
    // Running the stored Clubs layout writes Clubs.htm into the event's folder.
    view->OnCommand(Cmd::CustomRegistration);
    EXPECT_EQ(opened.names, std::vector<std::string>{"Clubs"});
    std::vector<std::string> registration = PagesSince(0);
    ASSERT_EQ(registration, std::vector<std::string>{PathFromQ(Path("Clubs.htm"))});

    // Race, from the race pop-up of race 2: a new layout by fleet with the top three.
    view->SetSelectedRace(2);
    // The page count is taken first, so that only pages from this run are compared.
    int before = doc->reportPages.GetCount();
    Answer([](CustomReportState& s) {
        s.layout.name = "Podium";
        s.layout.levels[0] = Level(CustomSelection::Fleet, CustomBreak::Page, "", true);
        s.layout.SetTopCount(3);
    });
    view->OnCommand(Cmd::RaceCustomSel);
    // A race page's name carries the race number after an underscore.
    ASSERT_EQ(PagesSince(before), std::vector<std::string>{PathFromQ(Path("Podium_2.htm"))});

    // Series: one page per fleet.
    before = doc->reportPages.GetCount();
    Answer([](CustomReportState& s) {
        s.layout.name = "Series";
        s.layout.levels[0] = Level(CustomSelection::Fleet, CustomBreak::File);
    });
    view->OnCommand(Cmd::SeriesCustom);
    // With a file break by fleet, there is one page per demo fleet: laser, pyhcp and keel, checked
    // below.
    ASSERT_EQ(PagesSince(before).size(), 3u);

    // Saved and read back, the layouts are the ones the dialog stored.
    ASSERT_TRUE(doc->SaveFile(PathFromQ(Path("demo.evt"))));
    // A fresh document reads the saved file, so the layouts come from disk and not from memory.
    CWendaxDoc back;
    ASSERT_TRUE(back.ReadFile(PathFromQ(Path("demo.evt"))));
    ASSERT_EQ(CustomLayoutNames(back), (std::vector<std::string>{"Clubs", "Podium", "Series"}));
    // Layouts are compared record by record, in stored order.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadCustomLayout(*back.customReports.GetRecord(i)),
                  ReadCustomLayout(*doc->customReports.GetRecord(i)));

    // wendax-cli in another copy gives the same pages.
    QDir other(Path("cli"));
    // mkpath(".") creates the cli folder itself.
    ASSERT_TRUE(other.mkpath("."));
    // Every demo.* file is copied, including the event just saved, but none of the pages written
    // above.
    for (const QString& f : QDir(Path(".")).entryList({"demo.*"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(Path(f), other.filePath(f)));
    const std::string event = PathFromQ(other.filePath("demo.evt"));
    const std::string log = PathFromQ(Path("cli.log"));
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"custom-registration", "--name", "Clubs"},
                                               {"custom-race", "--name", "Podium", "--race", "2"},
                                               {"custom-series", "--name", "Series"}}) {
        // The CLI path and the event come first, so args[2] names the subcommand in a failure
        // message.
        args.insert(args.begin(), {WENDAX_CLI_PATH, event});
        // No input is given; output and errors go to one log, and each run must exit with 0.
        ASSERT_EQ(RunProgram(args, "", log, log), 0) << args[2];
    }
    // Each page the GUI wrote must equal the CLI's copy once the footer is cut off.
    for (const char* page : {"Clubs.htm", "Podium_2.htm", "laser.htm", "pyhcp.htm", "keel.htm"}) {
        std::string mine = ReadPage(PathFromQ(Path(page)));
        EXPECT_FALSE(mine.empty()) << page;
        EXPECT_EQ(mine, ReadPage(PathFromQ(other.filePath(page)))) << page;
    }
}

TEST_F(CustomReportCommandsTest, CancelWritesNothingAndTheRaceMenuAsksForTheRace)
{
    // This state is queued with false, and the command is expected to write no page, store no
    // layout and leave the event unchanged.
    QueueState<CustomReportState>([](CustomReportState& s) { s.layout.name = "Unused"; }, false);
    view->OnCommand(Cmd::CustomRegistration);
    EXPECT_EQ(doc->reportPages.GetCount(), 0);
    EXPECT_TRUE(doc->customReports.GetCount() == 0);
    EXPECT_FALSE(doc->IsModified());

    // The race menu form asks for the race number first; its cancel ends the command.
    view->SetSelectedRace(0);
    Frame().UpdateCommandUI();
    Frame().Action(Cmd::RaceCustom)->trigger();
    EXPECT_EQ(doc->reportPages.GetCount(), 0);
    EXPECT_EQ(DialogScript::Pending(), 0);
}

TEST_F(CustomReportCommandsTest, TheDialogShowsAndCollectsEveryPartOfAState)
{
    // The dialog is built directly and never run; only Fill and Collect are tested.
    customRpt dlg(*doc, kCustomRace);
    CustomReportState state = LoadCustomReport(*doc, kCustomRace);
    state.layout.name = "All parts";
    state.layout.title = "A title";
    state.layout.levels[0] = Level(CustomSelection::Race, CustomBreak::File, "1,2", true, true);
    state.layout.levels[1] = Level(CustomSelection::Group, CustomBreak::Page, "Junior");
    state.layout.levels[2] = Level(CustomSelection::From, CustomBreak::Continuous, "", false, true);
    state.layout.SetTopCount(4);
    state.layout.SetTotalCount(true);
    // The options string is passed through as it stands.
    state.layout.options = "R2TFTFTFFFF.T...BF3";
    dlg.Fill(state);
    // Filling the dialog and collecting it again must give back an equal state, every part
    // included.
    EXPECT_EQ(dlg.Collect(), state);
    // Pictures are taken only when WENDAX_SCREENSHOT_DIR is set.
    if (const char* shots = std::getenv("WENDAX_SCREENSHOT_DIR")) {
        // One picture a tab, for a person to look at.
        dlg.show();
        auto* tabs = dlg.findChild<QTabWidget*>();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            dlg.grab().save(QString("%1/customRpt-%2.png").arg(shots).arg(i));
        }
    }
}

TEST_F(CustomReportCommandsTest, AThreeLevelSeriesPageOpensInTheReportWindow)
{
    Answer([](CustomReportState& s) {
        s.layout.name = "ClubSeries";
        s.layout.title = "Club standings by class and group";
        s.layout.levels[0] = Level(CustomSelection::From, CustomBreak::Page, "", true, true);
        s.layout.levels[1] = Level(CustomSelection::Fleet, CustomBreak::Continuous, "", true);
        s.layout.levels[2] = Level(CustomSelection::Group, CustomBreak::Continuous, "", true);
        s.layout.SetTotalCount(true);
    });
    view->OnCommand(Cmd::SeriesCustom);
    ASSERT_EQ(PagesSince(0), std::vector<std::string>{PathFromQ(Path("ClubSeries.htm"))});
    // Dispatching ReportView opens the report window, which becomes the active view.
    Frame().Dispatch(Cmd::ReportView);
    auto* reports = dynamic_cast<ReportView*>(Frame().ActiveView());
    ASSERT_TRUE(reports);
    const QUrl page = QUrl::fromLocalFile(Path("ClubSeries.htm"));
    // The web view loads asynchronously, so the test waits up to 20 seconds for the page's URL.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reports->WebView()->url() == page; }, 20000));
    if (const char* shots = std::getenv("WENDAX_SCREENSHOT_DIR")) {
        QTest::qWait(1500);
        Frame().resize(1000, 900);
        QTest::qWait(500);
        Frame().grab().save(QString("%1/ClubSeries-window.png").arg(shots));
    }
}
