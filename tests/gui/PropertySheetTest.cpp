// The event and fleet property sheets, as the event window and File > New run them,
// scripted by page state.
#include "AppFixture.h"
#include "RunProgram.h"

#include "app/CommandIds.h"
#include "event/NamesPage.h"
#include "event/OptionsPage.h"
#include "event/TitlePage.h"
#include "reports/ReportControlPage.h"
#include "scoring/ScoreCodePage.h"
#include "scoring/ScoringPage.h"
#include "scoring/TiePage.h"
#include "setup/classProperties.h"
#include "setup/controlNames.h"
#include "setup/controlOptions.h"
#include "setup/select_fleet.h"

#include <QDir>
#include <QPushButton>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using P = SheetPageId;

// Fixture helpers that script the fleet letter dialog, run the command-line tool on an event in
// the test folder, and read a whole file back as bytes.
class PropertySheetTest : public AppFixture {
protected:
    // Queues a script for the next dialog to open. The script casts that dialog to select_fleet,
    // so calls must be queued in the order the dialogs appear. In the wizard tests that order is
    // the event sheet, then this letter chooser, then the fleet sheet.
    static void ChooseLetter(char letter)
    {
        DialogScript::Queue([letter](QDialog& d) {
            auto& s = static_cast<select_fleet&>(d);
            s.SetLetter(letter);
            s.accept();
        });
    }

    // Runs wendax-cli on an event of the test folder; its exit code.
    int Cli(std::vector<std::string> args, const char* event) const
    {
        // The tool path and the event path go ahead of the caller's arguments. For example,
        // {"series", "--quiet"} becomes {tool, ".../harbour.evt", "series", "--quiet"}.
        args.insert(args.begin(), {WENDAX_CLI_PATH, PathFromQ(Path(event))});
        // The same log path is passed as both output targets, so one file gathers everything the
        // run prints.
        const std::string log = PathFromQ(Path("cli.log"));
        return RunProgram(args, "", log, log);
    }

    // Opened in binary mode so the \r\n line ends survive and the text can be compared byte for
    // byte with the expected event files.
    static std::string ReadAll(const QString& path)
    {
        std::ifstream in(PathFromQ(path), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

// A footer longer than the Title page's box must come through an untouched OK unchanged. Being
// shown in the page must not shorten the stored field.
TEST_F(PropertySheetTest, OkKeepsATitleLongerThanTheBoxTakes)
{
    const std::string footer = "Results are provisional until the protest time limit has passed";  // 64
    WriteFile("long.evt", ("ConTrol;Title;@;Long Regatta;;long;" + footer + ";\r\n").c_str());
    auto* doc = static_cast<CWendaxDoc*>(app->Docs().OpenDocumentFile(Path("long.evt")));
    ASSERT_TRUE(doc);
    // The script runs when the sheet opens. It checks that the page state already holds the whole
    // footer before OK is pressed.
    QueueSheet([&footer](classProperties& sheet) {
        sheet.Edit<TitlePage::State>(P::Title, [&footer](TitlePage::State& s) { EXPECT_EQ(s.footer, footer); });
        sheet.accept();
    });
    View(doc)->OnCommand(Cmd::EventProperties);
    // A pending count of zero shows the queued script was used, so the sheet really opened.
    EXPECT_EQ(DialogScript::Pending(), 0);
    EXPECT_STREQ(doc->control[0].TitleField(3), footer.c_str());
}

// A 70-character description is shown whole, and leaving the page is refused with the 60-character
// limit message rather than silently cutting the text.
TEST_F(PropertySheetTest, ANameListPageShowsALongerDescriptionWholeAndSaysItIsTooLong)
{
    const std::string description(70, 'd');
    WriteFile("groups.evt",
              ("ConTrol;Title;@;Groups;;groups;;\r\nConTrol;Group;@;Juniors," + description + ";\r\n").c_str());
    auto* doc = static_cast<CWendaxDoc*>(app->Docs().OpenDocumentFile(Path("groups.evt")));
    ASSERT_TRUE(doc);
    // The page is built on its own, without a sheet, and loaded from slot 0, the event's own
    // settings.
    controlNames page(controlNames::ReportGroups);
    page.Load(*doc, 0);
    ASSERT_FALSE(page.Collect().entries.empty());
    EXPECT_EQ(page.Collect().entries[0].description, description);  // not cut by the box
    // Leave returns false because 70 is over the 60-character limit. That refusal is what puts the
    // message in the prompter.
    EXPECT_FALSE(page.Leave());
    EXPECT_TRUE(Prompter().Saw("Entry 1: a description may have at most 60 characters"));
}

// On the event sheet, Update Tabs starts disabled and is enabled by a change of option types. It
// rebuilds the tab list in place, and a later OK saves both the option and an edit made after the
// rebuild.
TEST_F(PropertySheetTest, EventSheetUpdateTabsAddsScoreCodeAfterScoring)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    bool ran = false;
    QueueSheet([&ran](classProperties& sheet) {
        ran = true;
        EXPECT_EQ(sheet.windowTitle(), "Change Event Default Properties");
        ASSERT_TRUE(sheet.ApplyButton());
        EXPECT_EQ(sheet.ApplyButton()->text(), "Update Tabs");
        EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Optional Info.|Scoring|Report Control");
        EXPECT_TRUE(sheet.ShowPage(P::Options));
        sheet.Edit<OptionsPage::State>(P::Options, [](OptionsPage::State& s) {
            // Index 17 of the option flags is the one that brings in the Score Code tab. The
            // captions after UpdateTabs and the 'T' read from CustomScoreCode after OK both show
            // this.
            OptionsPage::Set(s, 17, {true, false});
            // Marking the types as changed is what enables Update Tabs; without it the button
            // would stay grey.
            s.typesChanged = true;
        });
        EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
        // The rebuild keeps the sheet open on the current page and greys the button again until
        // the next type change.
        sheet.UpdateTabs();
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Optional Info.|Scoring|Score Code|Report Control");
        EXPECT_EQ(sheet.Current(), P::Options);  // the sheet stays open on its page
        EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
        // An edit made after the rebuild must still reach the Title page and be saved by OK.
        sheet.Edit<TitlePage::State>(P::Title, [](TitlePage::State& s) { s.line2 = "Lake Club, 2026"; });
        sheet.accept();
    });
    View(doc)->OnCommand(Cmd::EventProperties);
    EXPECT_TRUE(ran);
    EXPECT_EQ(doc->OptionFlag(EventOption::CustomScoreCode), 'T');
    EXPECT_STREQ(doc->control[0].TitleField(kTitleLine2), "Lake Club, 2026");
    // OK on the event sheet marks slot 0 as holding its own options.
    EXPECT_TRUE(doc->control[0].flags & kSlotOwnOptions);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(DialogScript::Pending(), 0);
}

// A page removed by Update Tabs keeps what was typed into it. Division names are entered, the
// Division Names option is turned off at index 22, and OK still saves both the names and the 'F'
// flag.
TEST_F(PropertySheetTest, APageTakenAwayByUpdateTabsKeepsAndSavesItsValues)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    doc->SetOptionFlag(EventOption::DivisionNames, 'T');
    QueueSheet([](classProperties& sheet) {
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Optional Info.|Division Names|Scoring|Report Control");
        EXPECT_TRUE(sheet.ShowPage(P::Divisions));
        sheet.Edit<NamesPage::State>(P::Divisions, [](NamesPage::State& s) {
            // Division names are limited to 9 entries.
            EXPECT_EQ(s.limit, 9);
            s.noNames = false;
            s.entries = {{"Red", ""}, {"Blue", "Second start"}};
        });
        EXPECT_TRUE(sheet.ShowPage(P::Options));
        sheet.Edit<OptionsPage::State>(P::Options, [](OptionsPage::State& s) {
            OptionsPage::Set(s, 22, {false, false});
            s.typesChanged = true;
        });
        sheet.UpdateTabs();
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Optional Info.|Scoring|Report Control");
        sheet.accept();
    });
    View(doc)->OnCommand(Cmd::EventProperties);
    EXPECT_EQ(doc->OptionFlag(EventOption::DivisionNames), 'F');
    // The joined form separates entries with ';' and a name from its description with ','. An
    // empty description leaves the name alone, so "Red;Blue,Second start;".
    EXPECT_EQ(doc->divisionNames.Join(), "Red;Blue,Second start;");
}

// Copy to New loads spring.evt into the wizard. Its flag string has 'T' at index 17 and 'B' at
// index 20, so the Score Code and Rpt. Groups tabs appear. The new document keeps event type 16
// and "B5" and is named after the edited file base, not after the source.
TEST_F(PropertySheetTest, CopyToNewShowsTheCopiedSettingsInTheWizard)
{
    WriteFile("spring.evt",
              "ConTrol;Options;;16;B5;;;X1TFFTTTF..FF...FTFFBFF.F;0;;\r\n"
              "ConTrol;Title;@;Spring Series;Lake Club;spring;;\r\n");
    // Answers the next file dialog with the event to copy from.
    FileDialog::SetNextFileName(Path("spring.evt"));
    QueueSheet([](classProperties& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Enter Event Default Properties");
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Optional Info.|Scoring|Score Code|Rpt. Groups|Report Control");
        sheet.Edit<TitlePage::State>(P::Title, [](TitlePage::State& s) {
            EXPECT_EQ(s.line1, "Spring Series");
            EXPECT_EQ(s.type, 1);
            EXPECT_EQ(s.lines, 5);
            s.line1 = "Autumn Series";
            s.fileBase = "autumn";
        });
        sheet.accept();
    });
    // The copy takes its title from the file base typed in the wizard, "autumn", rather than from
    // spring.evt.
    CWendaxDoc* doc = app->OnCopyToNew();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Title(), "autumn");
    EXPECT_EQ(doc->control[0].eventType, 16);
    EXPECT_EQ(doc->control[0].nameOptions, "B5");
    EXPECT_EQ(doc->OptionFlag(EventOption::ReportGroups), 'B');
}

// The fleet sheet for slot 3 (fleet C) has no Apply button and no Optional Info. tab. Ticking "use
// default" on the Title page drops the fleet's own options but keeps its title. Groups entered
// here become the fleet's own, and clearing them later hands the fleet back to the event's groups.
TEST_F(PropertySheetTest, FleetSheetEditsTitlesGroupsAndFallsBackToDefaults)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    doc->SetOptionFlag(EventOption::ReportGroups, 'B');
    // Slot 3 gets its own options with type 16. The sheet must then load type 1 from the fleet,
    // and the event-wide 'B' set just above brings in the Rpt. Groups tab.
    doc->control[3].flags |= kSlotOwnOptions;
    doc->control[3].eventType = 16;
    View(doc)->SetSelectedFleet(3);
    QueueSheet([](classProperties& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Change Fleet C Overrides");
        EXPECT_EQ(sheet.ApplyButton(), nullptr);
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Scoring|Rpt. Groups|Report Control");
        sheet.Edit<TitlePage::State>(P::Title, [](TitlePage::State& s) {
            EXPECT_EQ(s.line1, "Keelboats");
            EXPECT_EQ(s.type, 1);
            s.useDefault = true;
        });
        sheet.Edit<NamesPage::State>(P::Groups, [](NamesPage::State& s) {
            s.noNames = false;
            s.entries = {{"Juniors", "Under 12"}};
        });
        sheet.accept();
    });
    View(doc)->OnCommand(Cmd::FleetPropertiesSel);
    const evtControl& c = doc->control[3];
    EXPECT_FALSE(c.flags & kSlotOwnOptions);
    EXPECT_STREQ(c.TitleField(kTitleLine1), "Keelboats");
    ASSERT_TRUE(c.groups);
    EXPECT_EQ(c.groups->Join(), "Juniors,Under 12;");
    EXPECT_TRUE(c.flags & kSlotOwnGroups);

    // No names defined: the fleet's own groups go, it uses the event's again.
    QueueSheet([](classProperties& sheet) {
        sheet.Edit<NamesPage::State>(P::Groups, [](NamesPage::State& s) {
            // The second run opens with the one group saved by the first run.
            EXPECT_EQ(s.entries.size(), 1u);
            s.noNames = true;
        });
        sheet.accept();
    });
    View(doc)->OnCommand(Cmd::FleetPropertiesSel);
    EXPECT_FALSE(c.flags & kSlotOwnGroups);
    // With no names, the groups object itself is removed, not just emptied.
    EXPECT_FALSE(c.groups);
}

// A file base starting with a digit is refused. OK leaves the sheet open on the Title page,
// switching to another tab is refused too, and Cancel then leaves the document as it was.
TEST_F(PropertySheetTest, ARefusedPageKeepsTheSheetOpenAndNothingChanges)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    // Cleared first so IsModified afterwards shows whether the cancelled sheet changed anything.
    doc->SetModified(false);
    QueueSheet([](classProperties& sheet) {
        sheet.Edit<TitlePage::State>(P::Title, [](TitlePage::State& s) { s.fileBase = "2010race"; });
        sheet.accept();
        // OK does not close the sheet while its current page refuses to be left.
        EXPECT_FALSE(sheet.result() == QDialog::Accepted);
        EXPECT_EQ(sheet.Current(), P::Title);
        // Leaving the page for another tab is refused as well.
        EXPECT_FALSE(sheet.ShowPage(P::Options));
        sheet.Edit<NamesPage::State>(P::Groups, [](NamesPage::State&) {});
        sheet.reject();
    });
    View(doc)->OnCommand(Cmd::EventProperties);
    EXPECT_EQ(Prompter().messages.size(), 2u);
    EXPECT_TRUE(Prompter().Saw("The File Name must NOT start with a number"));
    // The file base is still the test event's "spring" because the sheet was cancelled.
    EXPECT_STREQ(doc->control[0].TitleField(kTitleBase), "spring");
    EXPECT_FALSE(doc->IsModified());
}

// File > New through the wizard, then Add Fleet: the file has exactly the lines a
// hand-written event with the same settings has, and the command line scores it.
TEST_F(PropertySheetTest, NewEventWizardWritesTheEventFileAndItScores)
{
    // In the New wizard the buttons follow the page position. Next shows and Finish hides until
    // the last page, and Back is disabled on the first page.
    QueueSheet([](classProperties& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Enter Event Default Properties");
        EXPECT_TRUE(sheet.NextButton()->isVisibleTo(&sheet));
        EXPECT_FALSE(sheet.FinishButton()->isVisibleTo(&sheet));
        EXPECT_FALSE(sheet.BackButton()->isEnabled());
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Optional Info.|Scoring|Report Control");
        sheet.Edit<TitlePage::State>(P::Title, [](TitlePage::State& s) {
            EXPECT_FALSE(s.useDefault);
            s.line1 = "Harbour Series";
            s.line2 = "Portsmouth handicap";
            s.fileBase = "harbour";
            s.type = 1;  // Portsmouth
        });
        ASSERT_TRUE(sheet.Next());
        EXPECT_EQ(sheet.Current(), P::Options);
        EXPECT_TRUE(sheet.BackButton()->isEnabled());
        sheet.Edit<OptionsPage::State>(P::Options, [](OptionsPage::State& s) {
            EXPECT_EQ(s.flags, "X1TFFTTTFFFFF...FFFFFFF.F");
            OptionsPage::Set(s, 20, {true, false});  // Report Groups
            s.typesChanged = true;
        });
        ASSERT_TRUE(sheet.Next());  // leaving Optional Info. rebuilds the pages
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Optional Info.|Scoring|Rpt. Groups|Report Control");
        EXPECT_EQ(sheet.Current(), P::Score);
        // After the rebuild the order is Scoring, then Rpt. Groups. Back and Next move one page
        // each way.
        ASSERT_TRUE(sheet.Next());
        EXPECT_EQ(sheet.Current(), P::Groups);
        ASSERT_TRUE(sheet.Back());
        EXPECT_EQ(sheet.Current(), P::Score);
        ASSERT_TRUE(sheet.Next());
        sheet.Edit<NamesPage::State>(P::Groups, [](NamesPage::State& s) {
            s.noNames = false;
            s.entries = {{"Juniors", "Under 16"}, {"Seniors", ""}};
        });
        ASSERT_TRUE(sheet.Next());
        EXPECT_EQ(sheet.Current(), P::Rpt);
        // Next fails on the last page, which is where Finish replaces Next.
        EXPECT_FALSE(sheet.Next());
        EXPECT_TRUE(sheet.FinishButton()->isVisibleTo(&sheet));
        EXPECT_FALSE(sheet.NextButton()->isVisibleTo(&sheet));
        sheet.accept();
    });
    // File > New opens the event sheet, then the fleet letter chooser, then the fleet sheet, then
    // asks about another class. The scripts and the answer are queued in that order.
    ChooseLetter('B');
    QueueSheet([](classProperties& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Enter Fleet B Overrides");
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Scoring|Report Control");
        sheet.Edit<TitlePage::State>(P::Title, [](TitlePage::State& s) {
            EXPECT_TRUE(s.useDefault);
            // The fleet sheet starts on the event's settings, with "use default" ticked and the
            // event's type.
            EXPECT_EQ(s.type, 1);  // the event's
            s.line1 = "Lasers";
            s.fileBase = "laser";
        });
        sheet.accept();
    });
    Prompter().QueueAnswer(MsgAnswer::No);  // "Add another Class?"
    CWendaxDoc* doc = app->OnFileNew();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Title(), "harbour");
    // Slot 2 holds fleet B; the Fleet Properties test drops B by clearing slot 2's active flag.
    EXPECT_EQ(doc->control[2].flags & 0x3u, 0x3u);  // Finish defined the fleet and made it active
    EXPECT_EQ(DialogScript::Pending(), 0);
    doc->registrations.Add(new SRecord("101;Gull;B;Ann Lee;Lake YC;Laser,,1070;"));
    doc->registrations.Add(new SRecord("102;Tern;B;Bo Park;Lake YC;Laser,,1070;"));

    ASSERT_TRUE(doc->SaveFile(PathFromQ(Path("harbour.evt"))));
    // Index 20 of the event flag string, set in the wizard, is saved as 'T' (counting from 0:
    // "...FFFFTFF.F"). The group line uses the same ',' and ';' form as Join.
    const std::string expected =
        "ConTrol;Options;;16;F3...;;;X1TFFTTTF..FF...FFFFTFF.F;0;;\r\n"
        "ConTrol;Title;@;Harbour Series;Portsmouth handicap;harbour;;\r\n"
        "ConTrol;Options;@;16;F3...;;0,0;\r\n"
        "ConTrol;Score;@;0;1;0;;;;;;\r\n"
        "ConTrol;Group;@;Juniors,Under 16;Seniors;\r\n"
        "ConTrol;TieBreak;@;1;3;0;\r\n"
        "ConTrol;Report;@;B1..FFFFFFF.....FF0;R3T.FFFF.FF.F...FF0;S2.F.FFF........FF2;C2.FFF..........FF0;\r\n"
        "ConTrol;Title;B;Lasers;;laser;;\r\n"
        "ConTrol;UserData;;;;;;;\r\n"
        "101;Gull;B;Ann Lee;Lake YC;Laser,,1070;\r\n"
        "102;Tern;B;Bo Park;Lake YC;Laser,,1070;\r\n";
    EXPECT_EQ(ReadAll(Path("harbour.evt")), expected);

    // A hand-written race file for fleet B is scored by the command-line tool. Both runs must exit
    // with 0, and the fleet's page is named from its file base "laser".
    WriteFile("harbour.r01", "START;B;1;R1;2026/10/03,36000;2.5,3;2,SW;;\r\n102;B;39126;;;\r\n101;B;39168;;;\r\n");
    ASSERT_EQ(Cli({"compute", "--race", "1", "--quiet"}, "harbour.evt"), 0);
    ASSERT_EQ(Cli({"series", "--quiet"}, "harbour.evt"), 0);
    const std::string page = ReadAll(Path("laser.htm"));
    EXPECT_NE(page.find("Lasers"), std::string::npos);
    EXPECT_NE(page.find("Bo Park"), std::string::npos);
    EXPECT_NE(page.find("Ann Lee"), std::string::npos);
}

// A scored event set up entirely in the wizard: extended scoring with its series race range,
// a sub-series row and a drop pattern, a custom score code, a tie-break order and a report
// option; the file is the one written by hand and the series scores from it.
TEST_F(PropertySheetTest, NewEventWizardSetsUpExtendedScoringCodesTieBreaksAndReportOptions)
{
    QueueSheet([](classProperties& sheet) {
        sheet.Edit<TitlePage::State>(P::Title, [](TitlePage::State& s) {
            s.line1 = "Winter Points";
            s.fileBase = "winter";
        });
        ASSERT_TRUE(sheet.Next());
        sheet.Edit<OptionsPage::State>(P::Options, [](OptionsPage::State& s) {
            // Indices 16 to 18 together bring in extended scoring, Score Code and Series Tie. They
            // are saved as "TTT" at indices 16 to 18 of the flag string.
            for (int pos : {16, 17, 18}) OptionsPage::Set(s, pos, {true, false});
            s.typesChanged = true;
        });
        ASSERT_TRUE(sheet.Next());
        EXPECT_EQ(sheet.Captions(), "Name/Opt.|Optional Info.|Scoring|Score Code|Series Tie|Report Control");
        sheet.Edit<ScoringPage::State>(P::Score, [](ScoringPage::State& s) {
            ASSERT_TRUE(s.extended);
            // Row 0 is the series row and row 1 the sub-series row. In the saved Score line, 6 and
            // 3 appear in the second field, the sub-series exclude 1 in the third field,
            // first/thru as "2,5" and the pattern as "3,5".
            ScoringPage::Row& series = s.inner[0];
            series.method = 0;
            series.planned = "6";
            series.exclude = "";
            series.toScore = "";
            series.pattern = "3,5";
            series.first = "2";
            series.thru = "5";
            ScoringPage::Row& sub = s.inner[1];
            sub.method = 0;
            sub.planned = "3";
            sub.exclude = "1";
        });
        ASSERT_TRUE(sheet.Next());
        sheet.Edit<ScoreCodePage::State>(P::ScoreCode, [](ScoreCodePage::State& s) {
            s.noOverrides = false;
            // This override is saved as "LAT(Late start)P+2,0".
            s.rows[0].code = "LAT";
            s.rows[0].name = "Late start";
            s.rows[0].formula = "P+2";
        });
        ASSERT_TRUE(sheet.Next());
        sheet.Edit<TiePage::State>(P::Tie, [](TiePage::State& s) {
            s.rule[0] = 2;  // # Scored Ahead
            s.rule[1] = 3;  // Last Race
            // Ticking all races on the second rule saves that rule as -3 instead of 3, giving
            // "2;-3;0".
            s.allRaces[1] = true;
            s.rule[2] = 0;
        });
        ASSERT_TRUE(sheet.Next());
        sheet.Edit<ReportControlPage::State>(P::Rpt, [](ReportControlPage::State& s) {
            // This puts 'T' at index 3 of the series report string: "S2.T.FFF..." against
            // "S2.F.FFF..." in the harbour file.
            s.options[2][3] = 'T';  // series: Entry Counts
        });
        sheet.accept();
    });
    ChooseLetter('A');
    QueueSheet([](classProperties& sheet) {
        sheet.Edit<TitlePage::State>(P::Title, [](TitlePage::State& s) {
            s.line1 = "Lasers";
            s.fileBase = "laser";
        });
        sheet.accept();
    });
    Prompter().QueueAnswer(MsgAnswer::No);  // "Add another Class?"
    CWendaxDoc* doc = app->OnFileNew();
    ASSERT_TRUE(doc);
    EXPECT_EQ(DialogScript::Pending(), 0);
    for (const char* boat : {"101;Gull;A;Ann Lee;", "102;Tern;A;Bo Park;", "103;Auk;A;Cy Moss;"})
        doc->registrations.Add(new SRecord(boat));
    ASSERT_TRUE(doc->SaveFile(PathFromQ(Path("winter.evt"))));
    const std::string expected =
        "ConTrol;Options;;0;F3...;;;X1TFFTTTF..FF...TTTFFFF.F;0;;\r\n"
        "ConTrol;Title;@;Winter Points;;winter;;\r\n"
        "ConTrol;Options;@;0;F3...;;0,0;\r\n"
        "ConTrol;Score;@;0,0,0,0;0,6,3,0;0,0,1,0;;2,5;;;3,5;\r\n"
        "ConTrol;ScoreCode;@;LAT(Late start)P+2,0;\r\n"
        "ConTrol;TieBreak;@;2;-3;0;\r\n"
        "ConTrol;Report;@;B1..FFFFFFF.....FF0;R3T.FFFF.FF.F...FF0;S2.T.FFF........FF2;C2.FFF..........FF0;\r\n"
        "ConTrol;Title;A;Lasers;;laser;;\r\n"
        "ConTrol;UserData;;;;;;;\r\n"
        "101;Gull;A;Ann Lee;\r\n"
        "102;Tern;A;Bo Park;\r\n"
        "103;Auk;A;Cy Moss;\r\n";
    EXPECT_EQ(ReadAll(Path("winter.evt")), expected);

    // The fleet scores by the event's rows; the race range is its own slot's (none), so all
    // five races count. Cy is late in race 3 (LAT: place + 2 = 3); the drop pattern "3,5"
    // discards two races of five.
    WriteFile("winter.r01", "START;A;;\r\n103;A;;;\r\n102;A;;;\r\n101;A;;;\r\n");
    WriteFile("winter.r02", "START;A;;\r\n101;A;;;\r\n102;A;;;\r\n103;A;;;\r\n");
    WriteFile("winter.r03", "START;A;;\r\n103;A;;LAT;\r\n101;A;;;\r\n102;A;;;\r\n");
    WriteFile("winter.r04", "START;A;;\r\n102;A;;;\r\n101;A;;;\r\n103;A;;;\r\n");
    WriteFile("winter.r05", "START;A;;\r\n101;A;;;\r\n103;A;;;\r\n102;A;;;\r\n");
    ASSERT_EQ(Cli({"series", "--quiet"}, "winter.evt"), 0);
    // Tags and &nbsp; are stripped and whitespace collapsed so a results row can be matched as
    // plain text.
    std::string text = std::regex_replace(ReadAll(Path("laser.htm")), std::regex("<[^>]*>|&nbsp;"), " ");
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    // Ann scores 3,1,1,2,1, which is 8. The pattern drops her two worst, 3 and 2, leaving a total
    // of 3. Bo's 2,2,2,1,3 gives 5 and Cy's 1,3,3,3,2 gives 6, hence the ranks 1, 2 and 3.
    EXPECT_NE(text.find("1 3 101 Ann Lee 3 1 1 2 1"), std::string::npos) << text;
    EXPECT_NE(text.find("2 5 102 Bo Park 2 2 2 1 3"), std::string::npos);
    EXPECT_NE(text.find("3 6 103 Cy Moss 1 3 LAT 3 2"), std::string::npos);
}

// Ten division entries against the limit of 9. After scrolling, the first shown entry is 5,
// counting from 0.
TEST_F(PropertySheetTest, NamePageScrollsAndLimitsTheDivisionRows)
{
    controlNames page(controlNames::Divisions);
    NamesPage::State s = page.Current();
    s.noNames = false;
    for (int i = 0; i < 10; ++i) s.entries.push_back({"D" + std::to_string(i + 1), ""});
    page.SetState(s);
    page.Scroll(NamesPage::Scroll::PageDown);
    page.Scroll(NamesPage::Scroll::LineDown);
    EXPECT_EQ(page.Collect().first, 5);
    // Rows for entries 6 to 11: from the tenth entry on they cannot be edited.
    const NamesPage::Rows rows = NamesPage::Shown(page.Collect());
    // rows[3] is the ninth entry and can be edited; rows[4] is the tenth, past the limit.
    EXPECT_TRUE(rows[3].enabled);
    EXPECT_FALSE(rows[4].enabled);
    // Scrolling and showing rows leave all ten entries in the state.
    EXPECT_EQ(page.Collect().entries.size(), 10u);
}

// With slot 2 (fleet B) inactive, choosing all fleets runs one sheet per active fleet in slot
// order, A then C. Choosing B alone runs its sheet even though it is inactive.
TEST_F(PropertySheetTest, FleetPropertiesRunsTheSheetOfEveryActiveFleetOrTheChosenOne)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    doc->control[2].flags &= ~static_cast<uint32_t>(kSlotActive);
    std::string titles;
    auto record = [&titles](classProperties& sheet) {
        titles += sheet.windowTitle().toStdString() + "|";
        sheet.accept();
    };
    // The chooser opens with "all" already chosen.
    DialogScript::Queue([](QDialog& d) {
        auto& s = static_cast<select_fleet&>(d);
        EXPECT_TRUE(s.AllChosen());
        s.accept();
    });
    QueueSheet(record);
    QueueSheet(record);
    View(doc)->OnCommand(Cmd::FleetProperties);
    EXPECT_EQ(titles, "Change Fleet A Overrides|Change Fleet C Overrides|");

    titles.clear();
    DialogScript::Queue([](QDialog& d) {
        auto& s = static_cast<select_fleet&>(d);
        // Turning off "all" makes the single letter count.
        s.SetAllAvailable(false);
        s.SetLetter('B');
        s.accept();
    });
    QueueSheet(record);
    View(doc)->OnCommand(Cmd::FleetProperties);
    EXPECT_EQ(titles, "Change Fleet B Overrides|");
    // No script is left over, so no extra sheet opened.
    EXPECT_EQ(DialogScript::Pending(), 0);
}

TEST_F(PropertySheetTest, OkChecksEveryShownPageAndStopsOnTheRefusingOne)
{
    CWendaxDoc* doc = OpenTestEvent();
    ASSERT_TRUE(doc);
    // Turns on the From Validation List page and clears the modified flag so the cancel can be
    // checked.
    doc->SetOptionFlag(EventOption::FromValidationList, 'T');
    doc->SetModified(false);
    QueueSheet([](classProperties& sheet) {
        sheet.Edit<NamesPage::State>(P::FromList, [](NamesPage::State& s) {
            s.noNames = false;
            s.entries = {{"Lake YC", ""}, {"Bay;SC", ""}};
        });
        sheet.accept();
        // OK stops on the page whose second entry contains ';' and leaves the sheet open on it.
        EXPECT_NE(sheet.result(), QDialog::Accepted);
        EXPECT_EQ(sheet.Current(), P::FromList);
        sheet.reject();
    });
    View(doc)->OnCommand(Cmd::EventProperties);
    EXPECT_TRUE(Prompter().Saw("Entry 2: a name must not contain ';' or a line break"));
    EXPECT_TRUE(doc->fromList.IsEmpty());
    EXPECT_FALSE(doc->IsModified());
}

// Browse copies the chosen file name into the page. A cancelled dialog, answered with an empty
// name, keeps the earlier one.
TEST_F(PropertySheetTest, BrowsePutsTheChosenReferenceFileIntoTheNameBox)
{
    controlOptions page;
    FileDialog::SetNextFileName(Path("club.ref"));
    page.Browse();
    EXPECT_EQ(page.Collect().refFile, PathFromQ(Path("club.ref")));
    FileDialog::SetNextFileName(QString());  // cancelled: the name stays
    page.Browse();
    EXPECT_EQ(page.Collect().refFile, PathFromQ(Path("club.ref")));
}
