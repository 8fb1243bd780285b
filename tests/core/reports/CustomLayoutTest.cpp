// Custom report layouts: the stored record and its defaults, the event file round trip,
// the values each level runs over, and the layout dialog's load / check / store.

#include "ReportEventFixture.h"

#include "reports/CustomLayout.h"
#include "reports/CustomReportDialog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Values = std::vector<std::string>;

// The fields run name, title, then the top settings with the option string after a comma. After
// that come two fields per used level, its settings and its text, as levels[2].text shows.
TEST(CustomLayoutRecord, StoredRecordsReadBackAndWriteTheSameFields)
{
    const char* records[] = {
        "Clubs;Club results;3-0-FT,C1FFFFFFFFF....T 1  ;3-1-TT;;1-0-FT;AB;4-0-FF;Junior,Master;",
        "Races;;0-0-FF,R3T.FFFF.FF.F...FF0;5-2-TF;1,2,3;",
        "Plain;A title\\, with a comma;0-0-FF,S2.F.FFF........FF2;1-1-FF;;",
    };
    // Writing back each layout that was read must give the very fields stored, including the
    // escaped comma in the third title.
    for (const char* text : records) {
        SRecord stored(text);
        CustomLayout layout = ReadCustomLayout(stored);
        EXPECT_EQ(CustomLayoutRecord(layout), stored) << text;
    }
    // In this record the top settings 3-0-FT read as three tops with totals. The level 0 settings
    // 3-1-TT read as a From selection with page breaks, index and count.
    CustomLayout clubs = ReadCustomLayout(SRecord(records[0]));
    EXPECT_EQ(clubs.TopCount(), 3);
    EXPECT_TRUE(clubs.TotalCount());
    EXPECT_EQ(clubs.options, "C1FFFFFFFFF....T 1  ");
    EXPECT_EQ(clubs.levels[0].Selection(), CustomSelection::From);
    EXPECT_EQ(clubs.levels[0].Break(), CustomBreak::Page);
    EXPECT_TRUE(clubs.levels[0].Index());
    EXPECT_TRUE(clubs.levels[0].Count());
    EXPECT_EQ(clubs.levels[2].text, "Junior,Master");
    CustomLayout races = ReadCustomLayout(SRecord(records[1]));
    EXPECT_EQ(races.levels[0].Selection(), CustomSelection::Race);
    EXPECT_EQ(races.levels[0].Break(), CustomBreak::File);
    EXPECT_FALSE(races.levels[1].Used());
}

TEST(CustomLayoutRecord, EmptySettingsReadAsTheDefaultsAndUnusedLevelsStoreNothing)
{
    // With every setting empty the top reads as 0---FF, unlike the 0-0-FF a fresh layout writes.
    // Level 0 defaults to 1-1-FF and level 1 to unused.
    CustomLayout layout = ReadCustomLayout(SRecord("Bare;;;;;"));
    EXPECT_EQ(layout.top, "0---FF");
    EXPECT_EQ(layout.options, "C1FFFFFFFFF....T 1  ");
    EXPECT_EQ(layout.levels[0].settings, "1-1-FF");
    EXPECT_EQ(layout.levels[1].settings, "0-0-FF");

    CustomLayout fresh;
    fresh.name = "New";
    // Text on an unused level is not written, so the record ends after level 0's settings and its
    // empty text.
    fresh.levels[1].text = "ignored while not used";
    EXPECT_EQ(CustomLayoutRecord(fresh), SRecord("New;;0-0-FF,C1FFFFFFFFF....T 1  ;1-1-FF;;"));
}

TEST(CustomLayoutRecord, LayoutsSurviveTheEventFile)
{
    CWendaxDoc doc;
    CustomLayout a;
    // The event file writer must quote the semicolons and quotes in the name and title. The second
    // write must match the first character for character.
    a.name = "Club; \"night\" series";
    a.title = "Results; by club";
    a.SetTopCount(5);
    a.SetTotalCount(true);
    a.levels[0].SetSelection(CustomSelection::From);
    a.levels[1].SetSelection(CustomSelection::Fleet);
    a.levels[1].text = "AC";
    a.levels[1].SetCount(true);
    doc.customReports.Add(new SRecord(CustomLayoutRecord(a)));
    CustomLayout b;
    b.name = "Second";
    doc.customReports.Add(new SRecord(CustomLayoutRecord(b)));

    std::string text = doc.WriteText("/tmp/roundtrip.evt");
    CWendaxDoc back;
    std::istringstream in(text);
    back.Read(in, "/tmp/roundtrip.evt");
    ASSERT_EQ(back.customReports.GetCount(), 2);
    EXPECT_EQ(ReadCustomLayout(*back.customReports.GetRecord(0)), a);
    EXPECT_EQ(ReadCustomLayout(*back.customReports.GetRecord(1)), b);
    EXPECT_EQ(back.WriteText("/tmp/roundtrip.evt"), text);
}

class CustomLevelValuesTest : public ReportEventFixture {
protected:
    // Boats sit only in fleets A and C, and two of them are at Lake YC. control[1] carries its own
    // groups, the first of which has a note after its comma.
    void SetUp() override
    {
        AddFleet(1, "Laser;;laser;");
        AddFleet(2, "Finn;;finn;", false);
        AddFleet(3, "Keel;;keel;");
        doc->fleetLists.Parse("Dinghies,F0,AB-C,All dinghies;");
        AddBoat("1;;A;Ann;Lake YC;");
        AddBoat("2;;C;Bob;Bay SC;");
        AddBoat("3;;C;Cy;Lake YC;");
        doc->control[1].groups = std::make_unique<SRecord>("Junior,under 18;Master;");
        doc->control[1].flags |= kSlotOwnGroups;
    }

    Values Of(CustomSelection s, const char* text)
    {
        CustomLevel level;
        level.SetSelection(s);
        level.text = text;
        return CustomLevelValues(*doc, level);
    }
};

TEST_F(CustomLevelValuesTest, EachSelectionGivesItsValues)
{
    struct Case {
        CustomSelection selection;
        const char* text;
        Values values;
    };
    // An unused level yields one empty value, so it still runs once. An empty fleet text yields A
    // and C, leaving out B, and typed fleets are upper-cased with other characters dropped. An
    // empty From lists each club once in sorted order, while typed clubs are kept as given even
    // when no boat has them.
    const Case cases[] = {
        {CustomSelection::NotUsed, "", {""}},
        {CustomSelection::NotUsed, "AB", {""}},
        {CustomSelection::Fleet, "", {"A", "C"}},
        {CustomSelection::Fleet, "b c1-", {"B", "C"}},
        {CustomSelection::FleetList, "dinghies", {"A", "B"}},
        {CustomSelection::From, "", {"Bay SC", "Lake YC"}},
        {CustomSelection::From, "Lake YC,Far Away", {"Lake YC", "Far Away"}},
        {CustomSelection::Group, "", {"Junior", "Master"}},
        {CustomSelection::Group, "Junior", {"Junior"}},
        {CustomSelection::Race, "", {}},
        {CustomSelection::Race, "1,3", {"1", "3"}},
    };
    // Groups give their first comma part, an empty race text gives no values, and none of these
    // cases may show a message.
    for (const Case& c : cases)
        EXPECT_EQ(Of(c.selection, c.text), c.values) << static_cast<int>(c.selection) << " '" << c.text << "'";
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(CustomLevelValuesTest, AFleetListLevelWithoutAKnownListSaysSoAndHasNoValues)
{
    // A missing list name and an unknown one both give no values, each with its own message, in
    // the order of the calls.
    EXPECT_EQ(Of(CustomSelection::FleetList, ""), Values{});
    EXPECT_EQ(Of(CustomSelection::FleetList, "Keelboats"), Values{});
    EXPECT_EQ(prompter.Texts(), (Values{"Fleet List name required", "Fleet List name not found"}));
}

class CustomReportDialogTest : public ReportEventFixture {
protected:
    void SetUp() override
    {
        // Level 0 uses settings 3-1-FF with no text, and level 1 is a race level over races 1 and
        // 2.
        doc->customReports.Add(new SRecord("Clubs;By club;2-0-FT,S2.F.FFF........FF2;3-1-FF;;5-0-FT;1,2;"));
    }
};

TEST_F(CustomReportDialogTest, ChoosingAStoredNameLoadsTheWholeLayout)
{
    // Without a name, the state lists the stored names but holds a default layout until a name is
    // chosen.
    CustomReportState state = LoadCustomReport(*doc, kCustomSeries);
    EXPECT_EQ(state.names, Values{"Clubs"});
    EXPECT_EQ(state.layout, CustomLayout{});
    ChooseCustomLayout(*doc, state, "Clubs");
    EXPECT_EQ(state.loadedName, "Clubs");
    EXPECT_EQ(state.layout.title, "By club");
    EXPECT_EQ(state.layout.TopCount(), 2);
    EXPECT_EQ(state.layout.options, "S2.F.FFF........FF2");
    EXPECT_EQ(state.layout.levels[1].text, "1,2");
    // Loading straight by name gives the same state as loading and then choosing.
    EXPECT_EQ(LoadCustomReport(*doc, kCustomSeries, "Clubs"), state);
    EXPECT_TRUE(CustomKindOffersRace(kCustomManage));
    EXPECT_TRUE(CustomKindOffersRace(kCustomRace));
    EXPECT_FALSE(CustomKindOffersRace(kCustomSeries));
}

TEST_F(CustomReportDialogTest, StoringUnderANewNameKeepsTheOldLayoutAndAddsTheNew)
{
    CustomReportState state = LoadCustomReport(*doc, kCustomManage, "Clubs");
    state.layout.name = "Clubs 2";
    state.layout.title = "Second";
    // A changed name appends a new record, leaves the first one untouched, and marks the document
    // modified.
    SaveCustomReport(*doc, state);
    EXPECT_EQ(CustomLayoutNames(*doc), (Values{"Clubs", "Clubs 2"}));
    EXPECT_EQ(doc->customReports.GetRecord(0)->GetStr(1), "By club");
    EXPECT_EQ(doc->customReports.GetRecord(1)->GetStr(1), "Second");
    EXPECT_TRUE(doc->IsModified());

    // The unchanged name stores into its record.
    state = LoadCustomReport(*doc, kCustomManage, "Clubs");
    state.layout.SetTopCount(7);
    // Saving under the loaded name overwrites that record, so the count stays at two.
    SaveCustomReport(*doc, state);
    EXPECT_EQ(doc->customReports.GetCount(), 2);
    EXPECT_EQ(ReadCustomLayout(*doc->customReports.GetRecord(0)).TopCount(), 7);
}

TEST_F(CustomReportDialogTest, AnEmptyNameStoresNothingAndOnlyTheRaceKindRunsRaceLevels)
{
    CustomReportState state = LoadCustomReport(*doc, kCustomRegistration, "Clubs");
    state.layout.name.clear();
    // With an empty name nothing is stored and the document stays unmodified, yet the layout to
    // run still comes back. For the registration kind its race level is dropped.
    CustomLayout run = SaveCustomReport(*doc, state);
    EXPECT_EQ(doc->customReports.GetCount(), 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(run.levels[1].Selection(), CustomSelection::NotUsed);

    state.kind = kCustomRace;
    EXPECT_EQ(SaveCustomReport(*doc, state).levels[1].Selection(), CustomSelection::Race);
    // The stored layout keeps its race level whatever the kind that stored it.
    state = LoadCustomReport(*doc, kCustomSeries, "Clubs");
    // Saving from the series kind, which does not offer races, still writes level 1 as a race
    // level.
    SaveCustomReport(*doc, state);
    EXPECT_EQ(ReadCustomLayout(*doc->customReports.GetRecord(0)).levels[1].Selection(), CustomSelection::Race);
}

TEST_F(CustomReportDialogTest, TheCheckRefusesWhatTheEventFileCannotKeep)
{
    struct Case {
        std::function<void(CustomLayout&)> edit;
        DialogCheck expected;
    };
    const std::string tooLong(128, 'x');
    // nullopt means the layout is accepted. Only the one-line limit of 127 characters and a top
    // digit outside 0 to 9 are refused here, so markup and path characters in a name pass.
    const Case cases[] = {
        {[](CustomLayout&) {}, std::nullopt},
        {[](CustomLayout& l) { l.top[0] = '9'; }, std::nullopt},
        {[](CustomLayout& l) { l.name = "../../x<script>"; }, std::nullopt},
        {[&](CustomLayout& l) { l.name = tooLong; },
         Refuse(kCustomFieldName, "The text must be one line of at most 127 characters")},
        {[](CustomLayout& l) { l.title = "two\nlines"; },
         Refuse(kCustomFieldTitle, "The text must be one line of at most 127 characters")},
        {[](CustomLayout& l) { l.top[0] = ':'; }, Refuse(kCustomFieldTop, "Please enter an integer between 0 and 9.")},
        {[](CustomLayout& l) { l.levels[2].text = "a\rb"; },
         Refuse(kCustomFieldLevelText + 2, "The text must be one line of at most 127 characters")},
    };
    // Each case starts from a freshly loaded Clubs layout, so edits don't carry over. Level fields
    // are named by adding the level index to kCustomFieldLevelText.
    for (const Case& c : cases) {
        CustomReportState state = LoadCustomReport(*doc, kCustomManage, "Clubs");
        c.edit(state.layout);
        EXPECT_EQ(ValidateCustomReport(state), c.expected) << state.layout.name << "|" << state.layout.title;
    }
}

}  // namespace
