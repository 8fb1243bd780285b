// The event window's series, race, index, combined and user data report commands:
// their dialogs, the pages they write, the report window that follows them, and the
// race documents open in windows that they read instead of the files.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "raceentry/OpenRaceDocs.h"
#include "reports/RptCntlUser.h"
#include "reports/ReportCommands.h"
#include "race/CRaceDoc.h"
#include "raceentry/RaceNumber.h"
#include "reports/ReportView.h"
#include "setup/selectFrom.h"
#include "setup/select_fleet.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWebEngineView>

#include <fstream>
#include <sstream>

namespace {

// Fleets A and B with report groups and clubs; race 1 has a finish of 11 and 21.
const char* kGroupEvent =
    "ConTrol;Title;@;Spring Series;Lake Club;spring;;\r\n"
    "ConTrol;Title;A;Laser Standard;One design;laser;;\r\n"
    "ConTrol;Title;B;Topper;;topper;;\r\n"
    "ConTrol;Group;A;Juniors,Young;Masters,Old;\r\n"
    "ConTrol;FleetList;;Dinghies,F1,AB;\r\n"
    "11;One;A,Juniors;Ann;Lake YC;\r\n"
    "12;Two;A,Masters;Bob;Bay Club;\r\n"
    "21;Three;B;Cid;Lake YC;\r\n";
// Tests the report commands of the event window against a series file and a race file written into
// the fixture folder. Commands are run either as menu actions or through OnCommand; dialogs are
// answered with DialogScript states, and each report's output is checked through the page paths
// appended to the event's reportPages list and through the text of those pages. Some tests check
// that a race document open in a window, even with unsaved changes, is what the reports read
// instead of the race file, and that closing it sends them back to the file. A table-driven test
// runs RunScoreReportCommand directly with explicit arguments and checks its status.
const char* kRace1 = "START;A;2;R1;;;;\r\n11;A;;;;\r\nSTART;B;1;R1;;;;\r\n21;B;;;;\r\n";

// Reads the whole file unchanged. A file that cannot be opened gives an empty string.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReportCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The race file is written before the event is opened, so race 1 has results for the
        // reports to use.
        WriteFile("spring.r01", kRace1);
        WriteFile("spring.evt", kGroupEvent);
        doc = static_cast<CWendaxDoc*>(app->Docs().OpenDocumentFile(Path("spring.evt")));
        ASSERT_TRUE(doc);
        view = View(doc);
        ASSERT_TRUE(view);
    }

    // Refreshes the command states first, so the enabled check sees the current document, then
    // fires the action as a menu click would. A failed ASSERT returns only from this helper; the
    // test goes on.
    void Trigger(int id)
    {
        Frame().UpdateCommandUI();
        ASSERT_TRUE(Frame().Action(id)->isEnabled()) << id;
        Frame().Action(id)->trigger();
    }

    // The names (without folder and extension) of the pages written since `from`.
    std::vector<std::string> PagesSince(int from) const
    {
        std::vector<std::string> names;
        for (int i = from; i < doc->reportPages.GetCount(); ++i) {
            EXPECT_TRUE(QFileInfo::exists(ToQ(doc->reportPages.Get(i)))) << doc->reportPages.Get(i);
            // completeBaseName drops only the last extension, so "Bay Club.htm" gives "Bay Club".
            names.push_back(FromQ(QFileInfo(ToQ(doc->reportPages.Get(i))).completeBaseName()));
        }
        return names;
    }

    std::string Page(const char* name) { return ReadText(PathFromQ(Path(QString("%1.htm").arg(name)))); }

    // Records the letter the dialog was preset to before choosing. The cast assumes the next
    // dialog is a select_fleet.
    static void ChooseLetter(char letter, char* preset = nullptr)
    {
        DialogScript::Queue([letter, preset](QDialog& d) {
            auto& s = static_cast<select_fleet&>(d);
            if (preset) *preset = s.Letter();
            s.SetLetter(letter);
            s.accept();
        });
    }

    // Answers the list dialog with the entry `row`, noting its caption and entries.
    static void ChooseRow(int row, QString* caption, QStringList* entries)
    {
        DialogScript::Queue([row, caption, entries](QDialog& d) {
            auto& s = static_cast<selectFrom&>(d);
            *caption = s.windowTitle();
            for (int i = 0; i < s.List()->count(); ++i) entries->append(s.List()->item(i)->text());
            s.List()->setCurrentRow(row);
            s.accept();
        });
    }

    CWendaxDoc* doc = nullptr;
    CWendaxView* view = nullptr;
};

}  // namespace

TEST_F(ReportCommandsTest, ScoreActiveFleetsWritesTheFleetPagesAndTheReportWindowFollows)
{
    // TotalRegistration runs first, and the ReportView dispatch then opens the report window whose
    // page is checked below.
    Trigger(Cmd::TotalRegistration);
    Frame().Dispatch(Cmd::ReportView);
    auto* reports = dynamic_cast<ReportView*>(Frame().ActiveView());
    ASSERT_TRUE(reports);
    const int before = doc->reportPages.GetCount();

    view->OnCommand(Cmd::ScoreActiveFleets);
    // One page per active fleet, named by each fleet's file name from its title line.
    EXPECT_EQ(PagesSince(before), (std::vector<std::string>{"laser", "topper"}));
    EXPECT_NE(Page("laser").find("<td>11</td>"), std::string::npos);
    EXPECT_NE(Page("topper").find("<td>21</td>"), std::string::npos);
    // The window shows the last page written; the fleets may now mail their reports.
    const std::string topper = doc->reportPages.Get(doc->reportPages.GetCount() - 1);
    EXPECT_EQ(reports->Pager()->CurrentPath(), topper);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return reports->WebView()->url() == QUrl::fromLocalFile(PathToQ(topper)); }, 20000));
    EXPECT_TRUE(doc->control[1].flags & kSlotHasReports);
    EXPECT_TRUE(doc->control[2].flags & kSlotHasReports);
    CmdUI ui;
    // Both slots now have reports, so sending a fleet report is enabled.
    view->OnUpdateCommand(Cmd::SendFleetReport, ui);
    EXPECT_TRUE(ui.enabled);
}

TEST_F(ReportCommandsTest, ScoreOneFleetOffersTheDefinedFleetsPresetToTheOneUsedLast)
{
    char preset = '?';
    ChooseLetter('E', &preset);  // not defined: refused, the dialog is cancelled
    view->OnCommand(Cmd::ScoreOneFleet);
    // A preset of 0 means no fleet has been scored yet.
    EXPECT_EQ(preset, 0);
    EXPECT_TRUE(Prompter().Saw("The Class must be selected from the list of available fleets"));
    EXPECT_TRUE(doc->reportPages.IsEmpty());

    ChooseLetter('B');
    view->OnCommand(Cmd::ScoreOneFleet);
    EXPECT_EQ(PagesSince(0), std::vector<std::string>{"topper"});
    ChooseLetter('A', &preset);
    view->OnCommand(Cmd::ScoreOneFleet);
    EXPECT_EQ(preset, 'B');
    // The second page written is at index 1, so only laser is new.
    EXPECT_EQ(PagesSince(1), std::vector<std::string>{"laser"});

    // The fleet pop-up scores the selected fleet without asking (its page is in the list already).
    QFile::remove(Path("topper.htm"));
    view->SetSelectedFleet(2);
    view->OnCommand(Cmd::SeriesScoreSel);
    // reportIndex points at the topper entry written first; no second entry is added.
    EXPECT_EQ(doc->reportIndex, 0);
    EXPECT_NE(Page("topper").find("<td>21</td>"), std::string::npos);
    EXPECT_EQ(DialogScript::Pending(), 0);
}

TEST_F(ReportCommandsTest, CommandsWithoutDialogWriteTheirPages)
{
    struct Case {
        int id;
        std::vector<std::string> pages;
    } cases[] = {
        {Cmd::ScoreTop, {"spring_sum"}},
        {Cmd::StartsMessages, {"spring_Start"}},
        {Cmd::GroupAllReport, {"Juniors", "Masters"}},
        {Cmd::FromAllReport, {"Bay Club", "Lake YC"}},
        {Cmd::IndexPage, {"spring_ix"}},
        {Cmd::SeriesCombined, {"spring"}},
    };
    for (const Case& c : cases) {
        const int before = doc->reportPages.GetCount();
        Trigger(c.id);
        EXPECT_EQ(PagesSince(before), c.pages) << c.id;
    }
    // The fleet list pop-up: the combined report of the selected list.
    view->SetSelectedList(0);
    // The list chosen is Dinghies from the FleetList line, and its page takes that name.
    const int before = doc->reportPages.GetCount();
    view->OnCommand(Cmd::SeriesCombinedList);
    EXPECT_EQ(PagesSince(before), std::vector<std::string>{"Dinghies"});
}

TEST_F(ReportCommandsTest, GroupAndFromReportsAskForOneEntryOfTheList)
{
    QString caption;
    QStringList entries;
    ChooseRow(1, &caption, &entries);
    view->OnCommand(Cmd::GroupReport);
    EXPECT_EQ(caption, "Select one Group for the report");
    EXPECT_EQ(entries, (QStringList{"Juniors", "Masters"}));
    // Row 1 of the two groups is Masters.
    ASSERT_EQ(PagesSince(0), std::vector<std::string>{"Masters"});
    const std::string masters = Page("Masters");
    EXPECT_NE(masters.find("Scores for Boats in Group 'Masters'"), std::string::npos);
    EXPECT_NE(masters.find("<td>12</td>"), std::string::npos);
    // Only boat 12 is in Masters; 11 is a Junior.
    EXPECT_EQ(masters.find("<td>11</td>"), std::string::npos);

    caption.clear();
    entries.clear();
    ChooseRow(1, &caption, &entries);
    view->OnCommand(Cmd::FromReport);
    EXPECT_EQ(caption, "Select one location for the report");
    EXPECT_EQ(entries, (QStringList{"Bay Club", "Lake YC"}));
    // The Masters page is entry 0, so the Lake YC page is entry 1.
    ASSERT_EQ(PagesSince(1), std::vector<std::string>{"Lake YC"});
    const std::string lake = Page("Lake YC");
    EXPECT_NE(lake.find("Scores for Boats From 'Lake YC'"), std::string::npos);
    EXPECT_NE(lake.find("<td>21</td>"), std::string::npos);
    // Boat 12 is from Bay Club, so it is left out.
    EXPECT_EQ(lake.find("<td>12</td>"), std::string::npos);

    // Cancel writes nothing; OK without a selected entry keeps the dialog open.
    DialogScript::Queue([](QDialog& d) { d.reject(); });
    view->OnCommand(Cmd::GroupReport);
    DialogScript::Queue([](QDialog& d) {
        auto& s = static_cast<selectFrom&>(d);
        s.List()->clearSelection();
        s.accept();
    });
    view->OnCommand(Cmd::FromReport);
    // OK with nothing selected beeps and keeps the dialog open. The script is then empty, so it
    // ends and no page is written, which leaves the count at 2.
    EXPECT_EQ(Prompter().beeps, 1);
    EXPECT_EQ(doc->reportPages.GetCount(), 2);
}

TEST_F(ReportCommandsTest, RaceReportsAskForTheRaceOrUseTheSelectedOne)
{
    view->SetSelectedRace(2);
    int preset = 0;
    QueueState<RaceNumberChoice::State>([&preset](RaceNumberChoice::State& s) {
        preset = s.race;
        s.race = 1;
    });
    Trigger(Cmd::RaceByFleet);
    // The race number dialog opens preset to the selected race, 2. The answer 1 replaces it.
    EXPECT_EQ(preset, 2);
    EXPECT_EQ(PagesSince(0), (std::vector<std::string>{"laser_01", "topper_01"}));
    // Place 1, boat 11.
    EXPECT_NE(Page("laser_01").find("<td>1</td><td>11</td>"), std::string::npos);

    // The pop-up forms use the selected race, now 1.
    view->OnCommand(Cmd::RaceSummarySel);
    view->OnCommand(Cmd::RaceTopFinishersSel);
    // The Sel forms now use race 1, the one just chosen.
    EXPECT_EQ(PagesSince(2), (std::vector<std::string>{"summary_01", "racetop_01"}));

    // A cancelled race number ends the command.
    DialogScript::Queue([](QDialog& d) { d.reject(); });
    view->OnCommand(Cmd::RaceSummary);
    // The cancelled dialog adds no page, so the count stays at 4.
    EXPECT_EQ(doc->reportPages.GetCount(), 4);
}

TEST_F(ReportCommandsTest, AnOpenRaceDocumentIsWhatTheReportsUse)
{
    CRaceDoc* race = app->OpenRaceEntry(*doc, 1);
    ASSERT_TRUE(race);
    EXPECT_EQ(OpenRaceDocs::Count(), 1);
    // A finish entered but not saved.
    race->records.insert(race->records.begin() + 2, std::make_unique<SRecord>("12;A;;;;"));
    race->SetModified(true);
    view->SetSelectedRace(1);
    view->OnCommand(Cmd::RaceByFleetSel);
    EXPECT_NE(Page("laser_01").find("<td>2</td><td>12</td>"), std::string::npos);
    // The series score too: 12 finished second instead of not competing.
    view->OnCommand(Cmd::ScoreActiveFleets);
    // The series page now has no DNC, since 12 finished in the unsaved race.
    EXPECT_EQ(Page("laser").find("DNC"), std::string::npos);

    // Closed without saving: the reports read the file again.
    app->Docs().CloseDocument(*race, false);
    EXPECT_EQ(OpenRaceDocs::Count(), 0);
    view->OnCommand(Cmd::RaceByFleetSel);
    // With the window closed the file is read again: 12 has no place in race 1 and shows as DNC in
    // the series.
    EXPECT_EQ(Page("laser_01").find("<td>2</td><td>12</td>"), std::string::npos);
    view->OnCommand(Cmd::ScoreActiveFleets);
    EXPECT_NE(Page("laser").find("DNC"), std::string::npos);
}

TEST_F(ReportCommandsTest, SubSeriesNeedsExtendedScoringAndLeavesAnOpenRaceChanged)
{
    view->SetSelectedRace(1);
    Frame().UpdateCommandUI();
    // Without the extended scoring option, the sub-series command is disabled even with a race
    // selected.
    EXPECT_FALSE(Frame().Action(Cmd::ScoreSubSeries)->isEnabled());
    doc->SetOptionFlag(EventOption::ExtendedScoring, 'T');
    CRaceDoc* race = app->OpenRaceEntry(*doc, 1);
    ASSERT_TRUE(race);
    view->OnCommand(Cmd::ScoreSubSeriesSel);
    EXPECT_EQ(PagesSince(0), (std::vector<std::string>{"laser_S01", "topper_S01"}));
    // The series order went into the open document; the file waits for its window's save.
    EXPECT_TRUE(race->IsModified());
    // The sub-series changes only the open document; the race file still holds exactly kRace1.
    EXPECT_EQ(ReadText(PathFromQ(Path("spring.r01"))), kRace1);
}

TEST_F(ReportCommandsTest, UserDataReportAsksForItsSettings)
{
    doc->userFields[0] = {"Paid", 'B', 1, "", "Yes"};
    // Paid is a one-letter 'B' field and usable; Space is an 'S' field and not usable, and neither
    // is the unset third field.
    doc->userFields[1] = {"Space", 'S', 5, "", ""};
    std::string settings;
    QueueState<UserDataSettings::State>([&settings](UserDataSettings::State& s, const QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "User Data Report Control");
        EXPECT_EQ(s.format, 3);
        EXPECT_EQ(s.names[0], "Paid");
        EXPECT_TRUE(s.usable[0]);
        EXPECT_FALSE(s.usable[1]);
        EXPECT_FALSE(s.usable[2]);
        s.header = "Club Dues";
        s.shown[0] = true;
        s.shown[1] = true;  // cannot be used: stays out
        s.format = 5;
        settings = UserDataSettings::Text(s);
    });
    Trigger(Cmd::UserDataByFleet);
    // The format digit 5, then one letter per field: T for Paid, and F for Space even though shown
    // was set, because it cannot be used.
    EXPECT_EQ(settings, "5TFFFF");
    ASSERT_EQ(PagesSince(0), std::vector<std::string>{"userdef"});
    EXPECT_NE(Page("userdef").find("<h2>Club Dues</h2>"), std::string::npos);
    EXPECT_NE(Page("userdef").find("Paid"), std::string::npos);

    // Cancel writes nothing.
    DialogScript::Queue([](QDialog& d) { d.reject(); });
    view->OnCommand(Cmd::TotalUserData);
    EXPECT_EQ(doc->reportPages.GetCount(), 1);
}

TEST_F(ReportCommandsTest, TheScoreCommandTableRunsTheReportOfEachCommand)
{
    struct Case {
        int id;
        // The cases suggest the first field of the arguments picks a fleet slot, the second a
        // race, and the third a group or list name.
        ScoreReportArgs args;
        ReportStatus status;
        std::vector<std::string> pages;
    } cases[] = {
        {Cmd::SeriesScoreSel, {1, 0, ""}, kReportDone, {"laser"}},
        {Cmd::ScoreOneFleet, {2, 0, ""}, kReportDone, {"topper"}},
        {Cmd::GroupReport, {0, 0, "Juniors"}, kReportDone, {"Juniors"}},
        {Cmd::SeriesCombinedList, {0, 0, "dinghies"}, kReportDone, {"Dinghies"}},
        {Cmd::SeriesCombinedList, {0, 0, "Keelboats"}, kReportBadArgument, {}},
        {Cmd::RaceSummarySel, {0, 1, ""}, kReportDone, {"summary_01"}},
        {Cmd::RaceTopFinishers, {}, kReportBadArgument, {}},
        {Cmd::EditRace, {}, kReportBadArgument, {}},  // not a report command
    };
    for (const Case& c : cases) {
        // Labels any failure with the command id of the case.
        SCOPED_TRACE(c.id);
        std::vector<std::string> pages;
        EXPECT_EQ(RunScoreReportCommand(*doc, c.id, c.args, &pages), c.status);
        std::vector<std::string> names;
        for (const std::string& p : pages) names.push_back(FromQ(QFileInfo(ToQ(p)).completeBaseName()));
        EXPECT_EQ(names, c.pages);
    }
}
