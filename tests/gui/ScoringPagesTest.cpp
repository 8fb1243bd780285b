// The scoring and report control pages of the event and fleet sheet, standalone: each is
// loaded from an event, scripted with an edited state, left and saved, and the event file
// written is compared with the lines expected. With WENDAX_SHOTS naming a folder every
// page is also saved as a picture.
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "reports/controlRpt.h"
#include "reports/reportOptionsPage.h"
#include "reports/reportOptions.h"
#include "scoring/controlScore.h"
#include "scoring/controlScoreCode.h"
#include "scoring/controlTie.h"
#include "setup/classProperties.h"
#include "event/OptionsPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Slot 0 is the event-wide @ line, slot 1 fleet A and slot 2 fleet B. Only the event has a Score
// line, so both fleets start on the event default.
const char* const kEvent =
    "ConTrol;Options;;0;T3;;;X.T.TTTTTTT.... FTTTFT..T...;0;\r\n"
    "ConTrol;Title;@;Spring Series;;spring;;\r\n"
    "ConTrol;Score;@;0;6;1;;;;;\r\n"
    "ConTrol;Title;A;Lasers;;lasers;;\r\n"
    "ConTrol;Title;B;Toppers;;toppers;;\r\n";

// This does nothing unless WENDAX_SHOTS is set. The page is shown and events are processed so it
// is laid out before the grab, and it is hidden again afterwards.
void Shot(QWidget& w, const char* name)
{
    if (const char* dir = std::getenv("WENDAX_SHOTS")) {
        w.adjustSize();
        w.show();
        QApplication::processEvents();
        w.grab().save(QString("%1/%2.png").arg(dir, name));
        w.hide();
    }
}

class ScoringPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own temporary folder and event file, read into a document that no
        // window shows.
        QFile f(dir.filePath("spring.evt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kEvent);
        f.close();
        ASSERT_TRUE(doc.ReadFile(Path()));
    }

    // Reading and saving use one path, so Saved returns exactly what the test's edits wrote.
    std::string Path() const { return FromQ(dir.filePath("spring.evt")); }

    // Saves the event and gives the file's text.
    std::string Saved()
    {
        // These are EXPECTs, not ASSERTs, because the helper returns a value.
        EXPECT_TRUE(doc.SaveFile(Path()));
        QFile f(dir.filePath("spring.evt"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }

    // The text of the box that has the page's focus ("" when it is no line box).
    static std::string FocusText(QWidget& page)
    {
        // After a refused Leave, focus is on the box that was refused, so its text shows which
        // field failed.
        auto* e = qobject_cast<QLineEdit*>(page.focusWidget());
        return e ? FromQ(e->text()) : "(not a line box)";
    }

    QTemporaryDir dir;
    CWendaxDoc doc;
    RecordingPrompter prompter;
    // This is declared after prompter, so it is destroyed first and the recorder is uninstalled
    // before it goes away.
    ScopedPrompter scope{prompter};
};

TEST_F(ScoringPagesTest, ScoringPageOfAFleetRefusesThenWritesItsRow)
{
    controlScore page(nullptr);
    EXPECT_EQ(page.Caption(), "Scoring");
    EXPECT_EQ(page.Buttons(), WizardButtons::BackNext);
    page.Load(doc, 1);
    ScoringPage::State s = page.Current();
    EXPECT_TRUE(s.useDefault);
    // Collect reads the widgets back. Matching Current shows that loading and reading make no
    // change.
    EXPECT_EQ(page.Collect(), s);
    Shot(page, "scoring-fleet");
    controlScore event(nullptr);
    event.Load(doc, 0);
    Shot(event, "scoring-event");

    s.useDefault = false;
    s.main.method = 1;
    s.main.planned = "12";
    s.main.exclude = "";
    s.main.pattern = "4,0";
    page.SetState(s);
    // Pattern "4,0" is refused with exactly one message and focus on the pattern box. "4,8=3" then
    // passes.
    EXPECT_FALSE(page.Leave());
    EXPECT_EQ(FocusText(page), "4,0");
    ASSERT_EQ(prompter.messages.size(), 1u);
    s.main.pattern = "4,8=3";
    page.SetState(s);
    ASSERT_TRUE(page.Leave());
    page.Save(doc, 1);
    // Method 1, planned 12 and the pattern are all found in fleet A's Score line.
    EXPECT_NE(Saved().find("ConTrol;Score;A;1;12;0;;;;;4,8=3;\r\n"), std::string::npos);

    // Left on the event default, a fleet writes no scoring line.
    controlScore other(nullptr);
    other.Load(doc, 2);
    ASSERT_TRUE(other.Leave());
    other.Save(doc, 2);
    // Left on the event default, fleet B writes no Score line at all.
    EXPECT_EQ(Saved().find("ConTrol;Score;B"), std::string::npos);
}

TEST_F(ScoringPagesTest, ExtendedScoringPageWritesThreeRowsAndTheEventsTimeOnTime)
{
    // The flag is set before Load, so the page opens in extended form with three inner rows and
    // the PHRF fields.
    doc.SetOptionFlag(EventOption::ExtendedScoring, 'T');
    controlScore page(nullptr);
    page.Load(doc, 0);
    ScoringPage::State s = page.Current();
    ASSERT_TRUE(s.extended);
    ASSERT_TRUE(s.phrf);
    EXPECT_EQ(page.Collect(), s);
    if (auto* sheet = page.findChild<QTabWidget*>()) {
        for (int i = 0; i < sheet->count(); ++i) {
            sheet->setCurrentIndex(i);
            Shot(page, ("scoring-extended-" + std::to_string(i + 1)).c_str());
        }
        sheet->setCurrentIndex(0);
    }
    s.inner[0] = {0, 0, false, "8", "", "6", "", "2", "9"};
    s.inner[1] = {1, 0, false, "4", "1", "", "", "", ""};
    s.inner[2] = {1, 0, true, "8", "2", "", "", "", ""};
    s.phrfA = "600";
    // A "thru" of 1 lies below the allowed range of 2 to 99. Leave refuses it, prompts, and
    // focuses that box; 9 then passes.
    s.inner[0].thru = "1";  // before the first race
    page.SetState(s);
    EXPECT_FALSE(page.Leave());
    EXPECT_TRUE(prompter.Saw("Please enter an integer between 2 and 99."));
    EXPECT_EQ(FocusText(page), "1");
    s.inner[0].thru = "9";
    page.SetState(s);
    ASSERT_TRUE(page.Leave());
    page.Save(doc, 0);
    const std::string text = Saved();
    // The whole file text is printed on failure, so the written line can be compared by eye.
    EXPECT_NE(text.find("ConTrol;Score;@;17,0,1,0;8,8,4,0;2,-6,1,0;;2,9;;\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ConTrol;PHRF;;600;550;\r\n"), std::string::npos);
}

TEST_F(ScoringPagesTest, UpdateTabsWithExtendedScoringPutsTheThreeRowsOnTheScoringPage)
{
    // The sheet is built from the event's current option flags, so its scoring page starts in
    // plain form.
    classProperties sheet(0, false, doc.optionFlags);
    sheet.LoadPages(doc);
    auto* scoring = dynamic_cast<controlScore*>(sheet.Page(SheetPageId::Score));
    ASSERT_TRUE(scoring);
    EXPECT_FALSE(scoring->Current().extended);
    // Ticking Extended Scoring with typesChanged set is what UpdateTabs acts on. The same scoring
    // page object then reports the extended form.
    sheet.Edit<OptionsPage::State>(SheetPageId::Options, [](OptionsPage::State& s) {
        OptionsPage::Set(s, static_cast<int>(EventOption::ExtendedScoring), {true, false});
        s.typesChanged = true;
    });
    sheet.UpdateTabs();
    ASSERT_TRUE(scoring->Current().extended);
    ScoringPage::State s = scoring->Current();
    s.inner[1].exclude = "";
    s.inner[1].toScore = "3";
    scoring->SetState(s);
    // Accepting and then saving every page also writes the option, so the document reports
    // extended scoring.
    sheet.accept();
    sheet.SavePages(doc);
    EXPECT_TRUE(doc.ExtendedScoring());
    const std::string text = Saved();
    EXPECT_NE(text.find("ConTrol;Score;@;0,0,0,0;0,6,6,0;0,1,-3,0;;;;\r\n"), std::string::npos) << text;
}

TEST_F(ScoringPagesTest, ScoreCodePageScrollsAndWritesItsCodes)
{
    controlScoreCode page(nullptr);
    EXPECT_EQ(page.Caption(), "Score Code");
    page.Load(doc, 2);
    ScoreCodePage::State s = page.Current();
    EXPECT_TRUE(s.noOverrides);
    s.noOverrides = false;
    s.rows[0] = {"DNF", "Did Not Finish", "E+1", false, true, true};
    s.rows[1] = {"DNS", "Did Not Start", "E+2", false, true, true};
    s.rows[2] = {"Z", "Zero", "0", true, false, false};
    page.SetState(s);
    // PageDown makes row 2 the first row shown. Row 0 of the state is then the "Z" code, padded to
    // three characters.
    page.Scroll(ScoreCodePage::Scroll::PageDown);
    EXPECT_EQ(page.Current().top, 2);
    s = page.Current();
    EXPECT_EQ(s.rows[0].code, "  Z");
    s.rows[1] = {"BAD", "Bad", "P+1 ", false, true, true};
    page.SetState(s);
    EXPECT_FALSE(page.Leave());
    // The trailing space in "P+1 " is refused, and focus goes to that formula box.
    EXPECT_EQ(FocusText(page), "P+1 ");
    s.rows[1].formula = "P+1";
    page.SetState(s);
    ASSERT_TRUE(page.Leave());
    Shot(page, "score-code");
    page.Save(doc, 2);
    // The row scrolled out of view is still written, so scrolling changes only what is shown.
    EXPECT_NE(Saved().find("ConTrol;ScoreCode;B;DNF(Did Not Finish)E+1,0;DNS(Did Not Start)E+2,0;  Z(Zero)0,7;"
                           "BAD(Bad)P+1,0;\r\n"),
              std::string::npos);
}

TEST_F(ScoringPagesTest, TiePageRefusesRulesOutOfOrderThenWritesThem)
{
    controlTie page(nullptr);
    EXPECT_EQ(page.Caption(), "Series Tie");
    page.Load(doc, 0);
    TiePage::State s = page.Current();
    EXPECT_EQ(page.Collect(), s);
    Shot(page, "series-tie");
    // An empty first rule with a second rule set is out of order. Leave refuses it with a message
    // and exactly one beep.
    s.rule[0] = 0;
    s.rule[1] = 2;
    page.SetState(s);
    EXPECT_FALSE(page.Leave());
    EXPECT_TRUE(prompter.Saw("you must scecify tie break rules in order 1 then 2 then 3"));
    EXPECT_EQ(prompter.beeps.size(), 1u);
    s.rule[0] = 3;
    s.allRaces[0] = true;
    page.SetState(s);
    ASSERT_TRUE(page.Leave());
    page.Save(doc, 0);
    EXPECT_NE(Saved().find("ConTrol;TieBreak;@;-3;2;0;\r\n"), std::string::npos);
}

TEST_F(ScoringPagesTest, ReportControlPageGivesAFleetItsOwnStrings)
{
    controlRpt page(nullptr);
    EXPECT_EQ(page.Caption(), "Report Control");
    EXPECT_EQ(page.Buttons(), WizardButtons::BackFinish);
    page.Load(doc, 1);
    ReportControlPage::State s = page.Current();
    EXPECT_TRUE(s.useDefault);
    EXPECT_EQ(page.Collect(), s);
    EXPECT_FALSE(page.Tab(1)->Button(ReportOptionsTab::Format2)->isEnabled());
    EXPECT_EQ(page.Tab(1)->Button(ReportOptionsTab::Format2)->text(), "Missing Only");
    EXPECT_EQ(page.Tab(2)->windowTitle(), "Series Score Report control");
    auto* tabs = page.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    // Each of the four tabs is made current in turn before it is shot.
    for (int k = 0; k < 4; ++k) {
        tabs->setCurrentIndex(k);
        Shot(page, ("report-control-" + std::to_string(k + 1)).c_str());
    }
    s.useDefault = false;
    s.options[2] = "S2.F.FFF........BF2";
    page.SetState(s);
    ASSERT_TRUE(page.Leave());
    page.Save(doc, 1);
    EXPECT_NE(Saved().find("ConTrol;Report;A;B1..FFFFFFF.....FF0;R3T.FFFF.FF.F...FF0;S2.F.FFF........BF2;"
                           "C2.FFF..........FF0;\r\n"),
              std::string::npos);
    // After saving, fleet A's report string for 'c' is the one entered in options[2], not the
    // event default.
    EXPECT_STREQ(reportOptions(doc, 'c', 'A'), "S2.F.FFF........BF2");
}

}  // namespace

namespace {

// A new event's pages are left as they open: nothing in them is refused.
TEST(ScoringPagesNewEvent, ANewEventsPagesAreLeftUnchanged)
{
    RecordingPrompter prompter;
    // The recorder is installed before any page exists, so a message from any page would be
    // recorded.
    ScopedPrompter scope{prompter};
    CWendaxDoc doc;
    controlScore scoring(nullptr);
    controlScoreCode codes(nullptr);
    controlTie tie(nullptr);
    controlRpt rpt(nullptr);
    SheetPage* pages[] = {&scoring, &codes, &tie, &rpt};
    // Never loaded, they hold what a new event starts with.
    for (SheetPage* page : pages) EXPECT_TRUE(page->Leave()) << page->Caption().toStdString();
    // An unloaded page's state equals what Load gives for a new document's slot 0.
    EXPECT_EQ(scoring.Current(), ScoringPage::Load(doc, 0));
    EXPECT_EQ(rpt.Current(), ReportControlPage::Load(doc, 0));
    // Switching to the extended form must also leave without a refusal.
    scoring.SetExtended(true);
    EXPECT_TRUE(scoring.Current().extended);
    EXPECT_TRUE(scoring.Leave());
    // Every page is loaded for slots 0 and 2 of the new document and must leave without a refusal.
    for (int slot : {0, 2}) {
        for (SheetPage* page : pages) {
            page->Load(doc, slot);
            EXPECT_TRUE(page->Leave()) << page->Caption().toStdString() << " " << slot;
        }
    }
    // An empty list of texts shows that no page displayed any message during all the leaves.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{});
}

}  // namespace
