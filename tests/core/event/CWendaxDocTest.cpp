// The event document's model: defaults, the current event, slot lookups,
// registration iterators, counting, collecting and the race file status.
#include "TempDir.h"
#include "event/CWendaxDoc.h"
#include "scoring/scoreTab.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// Reads an event file text into the document.
void Load(CWendaxDoc& doc, const std::string& text, const std::string& path = "test.evt")
{
    std::istringstream in(text);
    doc.Read(in, path);
}

}  // namespace

TEST(CWendaxDoc, NewDocumentHasTheDefaults)
{
    CWendaxDoc doc;
    // The default option text is 28 characters long; the length is checked too, so a changed
    // literal of another size is caught.
    EXPECT_EQ(doc.optionFlags, "X.T.TTTTTTT.... FFFFFF..F...");
    EXPECT_EQ(doc.optionFlags.size(), 28u);
    // Fifteen built-in score codes; the first and last are checked by their full text.
    EXPECT_EQ(doc.scoreCodes.GetCount(), 15);
    EXPECT_STREQ(doc.scoreCodes.Get(0), "CMT,Comment,1");
    EXPECT_STREQ(doc.scoreCodes.Get(14), "ZPF,Z Flag Penalty,4");
    EXPECT_EQ(doc.regSortType, 0);
    EXPECT_EQ(doc.reportIndex, -1);
    // Every slot starts with no flags, no title and no score codes of its own.
    for (const evtControl& slot : doc.control) {
        EXPECT_EQ(slot.flags, 0u);
        EXPECT_FALSE(slot.title);
        EXPECT_FALSE(slot.scoreCodes);
    }
    for (const UserFieldDef& def : doc.userFields) EXPECT_FALSE(def.InUse());
    for (const RaceStatus& st : doc.raceStatus) EXPECT_EQ(st.state, 0);
    EXPECT_FALSE(doc.ExtendedScoring());
}

TEST(CWendaxDoc, SlotIndexAcceptsNumbersAndLetters)
{
    struct Case {
        int fleet;
        int slot;
    } cases[] = {{0, 0},    {1, 1},   {26, 26},  {27, -1},  {-1, -1}, {'@', 0}, {'A', 1},
                 {'Z', 26}, {'a', 1}, {'z', 26}, {'[', -1}, {'`', 0}, {31, -1}, {32, 0}};
    // Plain numbers 0 to 26 map to themselves, and 27 to 31 give -1. From space (32) on, a
    // character is used: space, '@' and '`' give the event slot 0, and letters of either case give
    // 1 to 26, so 'C' (67) and 'c' (99) both give 3. '[' comes after 'Z' and gives -1.
    for (const Case& c : cases) EXPECT_EQ(CWendaxDoc::SlotIndex(c.fleet), c.slot) << "fleet " << c.fleet;
    CWendaxDoc doc;
    EXPECT_EQ(doc.Slot('C'), &doc.control[3]);
    // Slot returns the address inside control, or nullptr when SlotIndex gives -1.
    EXPECT_EQ(doc.Slot(27), nullptr);
    EXPECT_EQ(doc.Slot(99), &doc.control[3]);  // 'c'
}

TEST(CWendaxDoc, GetFleetRecordFallsBackToTheEventSlot)
{
    CWendaxDoc doc;
    Load(doc,
         "ConTrol;Title;B;Fleet B;;bee;;\r\n"
         "ConTrol;Group;@;Juniors,Young sailors;\r\n"
         "ConTrol;Report;@;TTT;\r\n"
         "ConTrol;Group;C;Masters;\r\n"
         "ConTrol;Report;C;FFF;\r\n");
    // With field 0 the slot's own title record is used: B's title "Fleet B;;bee;;" holds "bee" at
    // position 2, while A has no title and gives nullptr.
    EXPECT_STREQ(doc.GetFleetRecord(0, 'B')->Get(2), "bee");
    EXPECT_EQ(doc.GetFleetRecord(0, 'A'), nullptr);
    // B has no groups of its own: the event's
    EXPECT_EQ(doc.GetFleetRecord(16, 2), doc.control[0].groups.get());
    // A lower-case letter finds the same slot as its capital, so 'c' gets C's own groups.
    EXPECT_EQ(doc.GetFleetRecord(16, 'c'), doc.control[3].groups.get());
    // With 96 the report control is returned; B has none of its own and falls back to the one
    // loaded for '@'.
    EXPECT_EQ(doc.GetFleetRecord(96, 'B'), doc.control[0].reportControl.get());
    EXPECT_EQ(doc.GetFleetRecord(96, 'C'), doc.control[3].reportControl.get());
    // Field 1 yields nothing for B, and fleet 40 yields nothing at all.
    EXPECT_EQ(doc.GetFleetRecord(1, 'B'), nullptr);
    EXPECT_EQ(doc.GetFleetRecord(0, 40), nullptr);

    CWendaxDoc bare;
    // With no record in the slot or in slot 0, the fallback has nothing to return.
    EXPECT_EQ(bare.GetFleetRecord(16, 'A'), nullptr);
    EXPECT_EQ(bare.GetFleetRecord(96, 'A'), nullptr);
}

TEST(CWendaxDoc, CountRegistrationKeepsRegisteredAndExtraCounts)
{
    CWendaxDoc doc;
    // A capital letter counts as a registration of its slot and a lower-case one as an extra of
    // its slot; either one sets kSlotHasBoats.
    doc.CountRegistration("Ab", +1);
    EXPECT_EQ(doc.control[1].regCount, 1);
    EXPECT_EQ(doc.control[1].extraCount, 0);
    EXPECT_EQ(doc.control[2].regCount, 0);
    EXPECT_EQ(doc.control[2].extraCount, 1);
    EXPECT_TRUE(doc.control[2].flags & kSlotHasBoats);
    doc.CountRegistration("A2", +1);  // fleet A, start division 2
    EXPECT_EQ(doc.control[1].regCount, 2);
    // Counting with -1 undoes it. A keeps kSlotHasBoats because one registration remains, while
    // B's extra count reaches 0 and its flag is cleared.
    doc.CountRegistration("Ab", -1);
    EXPECT_EQ(doc.control[1].regCount, 1);
    EXPECT_TRUE(doc.control[1].flags & kSlotHasBoats);
    EXPECT_EQ(doc.control[2].extraCount, 0);
    EXPECT_FALSE(doc.control[2].flags & kSlotHasBoats);
    // only the letters before the first comma count
    doc.CountRegistration("C,Juniors", +1);
    EXPECT_EQ(doc.control[3].regCount, 1);
    // The J of "Juniors" (slot 10) comes after the comma and is not counted.
    EXPECT_EQ(doc.control[10].regCount, 0);
    // A null fleet text must be accepted without failing.
    doc.CountRegistration(nullptr, 1);
}

class EventRegistrations : public ::testing::Test {
protected:
    void SetUp() override
    {
        Load(doc,
             "ConTrol;Title;A;Fleet A;;;;\r\n"
             "ConTrol;Title;B;Fleet B;;;;\r\n"
             "ConTrol;Title;C;Fleet C;;;;\r\n"
             "1;One;A;;Lake YC;\r\n"
             "2;Two;b;;harbour sc;\r\n"
             "3;Three;C2;;Harbour SC;\r\n"
             "4;Four;aB;;Bay Club;\r\n"
             "5;Five;;;No Fleet Club;\r\n");
        // Clearing kSlotActive on C leaves only A and B active for the iterators and collectors;
        // the counts made while loading stay as they were.
        doc.control[3].flags &= ~kSlotActive;  // fleets A and B active
    }

    std::vector<std::string> Collect(bool active, int fleet, bool upper = false)
    {
        std::vector<std::string> ids;
        // Each collection restarts the cursor, since both Next methods continue from where the
        // last call stopped.
        doc.ResetRegistrations();
        while (SRecord* r = active ? doc.NextActiveRegistration(upper) : doc.NextFleetRegistration(fleet))
            ids.push_back(r->Get(0));
        return ids;
    }

    CWendaxDoc doc;
};

TEST_F(EventRegistrations, NextActiveRegistrationUpperCasesOnlyWhenAsked)
{
    // The fleet texts are "A", "b", "C2", "aB" and "". Without upper, only capitals match active
    // fleets, giving 1 (A) and 4 (B). With upper, "b" becomes B and record 2 joins. Record 3 is in
    // inactive C and record 5 has no fleet.
    EXPECT_EQ(Collect(true, 0, false), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(Collect(true, 0, true), (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(doc.ActiveFleets(), "AB");
}

TEST_F(EventRegistrations, NextFleetRegistrationByNumberOrCharacter)
{
    struct Case {
        int fleet;
        std::vector<std::string> ids;
    } cases[] = {
        {1, {"1", "4"}},  // fleet number: extra registrations included
        {2, {"2", "4"}}, {3, {"3"}}, {0, {"1", "2", "3", "4", "5"}}, {'A', {"1"}},  // a character: compared as it is
        {'a', {"4"}},  // a lower-case letter finds only extra registrations
        {'b', {"2"}},    {'Z', {}},
    };
    // Number 0 takes every record, including record 5, which has no fleet.
    for (const Case& c : cases) EXPECT_EQ(Collect(false, c.fleet), c.ids) << "fleet " << c.fleet;
}

TEST_F(EventRegistrations, FindRegistrationStartsAtTheTop)
{
    doc.ResetRegistrations();
    // Moving the cursor past records 1 and 2 shows that FindRegistration does not continue from
    // it, because record 1 is still found.
    doc.NextFleetRegistration(0);
    doc.NextFleetRegistration(0);
    // "one" matches "One", so case is ignored.
    SRecord* r = doc.FindRegistration("one", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->Get(0), "1");
    EXPECT_EQ(doc.FindRegistration("3", 1), nullptr);
    // The second argument decides the result: "3" is not found with 1 and is found with 3.
    EXPECT_NE(doc.FindRegistration("3", 3), nullptr);
}

TEST_F(EventRegistrations, CollectClubsOfActiveFleetsWithoutDuplicates)
{
    // Only records of the active fleets A and B give clubs, so C2's "Harbour SC" and the fleetless
    // "No Fleet Club" are left out. The names come in byte order, which puts lower-case "harbour
    // sc" after "Lake YC".
    SRecord& clubs = doc.CollectClubs();
    ASSERT_EQ(clubs.GetCount(), 3);
    EXPECT_STREQ(clubs.Get(0), "Bay Club");
    EXPECT_STREQ(clubs.Get(1), "Lake YC");
    EXPECT_STREQ(clubs.Get(2), "harbour sc");
}

TEST_F(EventRegistrations, CountsFollowTheFileAndTheFlags)
{
    // The counts come from loading. A has 1 ("A") plus extra 1 (the a of "aB"); B has 1 (the B of
    // "aB") plus extra 1 ("b").
    EXPECT_EQ(doc.control[1].regCount, 1);
    EXPECT_EQ(doc.control[1].extraCount, 1);
    EXPECT_EQ(doc.control[2].regCount, 1);
    EXPECT_EQ(doc.control[2].extraCount, 1);
    EXPECT_EQ(doc.control[3].regCount, 1);
    // C keeps kSlotHasBoats after its active flag was cleared, and D never had a boat.
    EXPECT_TRUE(doc.control[3].flags & kSlotHasBoats);
    EXPECT_FALSE(doc.control[4].flags & kSlotHasBoats);
}

TEST(CWendaxDoc, CollectGroupsOfActiveSlotsWithOwnGroups)
{
    CWendaxDoc doc;
    Load(doc,
         "ConTrol;Title;A;A;\r\n"
         "ConTrol;Group;A;Juniors,Young;Masters,Old;\r\n"
         "ConTrol;Title;B;B;\r\n"
         "ConTrol;Group;B;masters,Again;;Women;\r\n"
         "ConTrol;Title;C;C;\r\n"
         "ConTrol;Group;C;Corinthian;\r\n");
    // C is made inactive, so its Corinthian is left out.
    doc.control[3].flags &= ~kSlotActive;
    // Only the name before a comma is taken. B's "masters" is dropped as the same name as A's
    // "Masters", and B's empty entry gives nothing.
    SRecord& groups = doc.CollectGroups();
    ASSERT_EQ(groups.GetCount(), 3);
    EXPECT_STREQ(groups.Get(0), "Juniors");
    EXPECT_STREQ(groups.Get(1), "Masters");
    EXPECT_STREQ(groups.Get(2), "Women");
}

TEST(CWendaxDoc, CheckRaceFileMarksExistingAndOpenableRaces)
{
    TempDir dir;
    // regatta.r3 has a one-digit number and other.r03 has another base, so race 3 has no file.
    for (const char* name : {"regatta.r01", "regatta.r02", "regatta.r04", "other.r03", "regatta.r3"})
        dir.Write(name, "x");
    CWendaxDoc doc;
    doc.SetBaseName(dir.File("regatta"));
    doc.CheckRaceFiles();
    // A race file is the base name plus ".r" and a two-digit race number.
    EXPECT_EQ(doc.RaceFilePath(7), dir.File("regatta.r07"));
    // A race is openable when it is race 1 or the race before it exists. Races 1 and 2 exist and
    // are openable; 3 follows 2; 4 exists but follows the missing 3; 5 follows 4; 6 follows the
    // missing 5.
    EXPECT_EQ(doc.raceStatus[1].state, kRaceOpenable | kRaceExists);
    EXPECT_EQ(doc.raceStatus[2].state, kRaceOpenable | kRaceExists);
    EXPECT_EQ(doc.raceStatus[3].state, kRaceOpenable);
    EXPECT_EQ(doc.raceStatus[4].state, kRaceExists);
    EXPECT_EQ(doc.raceStatus[5].state, kRaceOpenable);
    EXPECT_EQ(doc.raceStatus[6].state, 0);
    // Existing races also get their file time.
    EXPECT_NE(doc.raceStatus[1].fileTime, 0);

    // An empty file still counts as existing, but race 98 is missing, so 99 is not openable.
    dir.Write("regatta.r99", "");
    doc.CheckRaceFile(99);
    EXPECT_EQ(doc.raceStatus[99].state, kRaceExists);
    doc.CheckRaceFile(0);
    doc.CheckRaceFile(100);  // outside 1..99: nothing happens

    CWendaxDoc noBase;
    // Without a base name no file exists, and only race 1 is openable.
    noBase.CheckRaceFiles();
    EXPECT_EQ(noBase.raceStatus[1].state, kRaceOpenable);
    EXPECT_EQ(noBase.raceStatus[2].state, 0);
}

TEST(CWendaxDoc, BaseNameIsThePathWithoutItsExtension)
{
    // Only the last extension is removed.
    EXPECT_EQ(CWendaxDoc::BaseOf("/data/regatta.evt"), "/data/regatta");
    EXPECT_EQ(CWendaxDoc::BaseOf("regatta"), "regatta");
    EXPECT_EQ(CWendaxDoc::BaseOf("a.b.evt"), "a.b");
    // a dot in a folder name is not an extension
    EXPECT_EQ(CWendaxDoc::BaseOf("./events/regatta"), "./events/regatta");
}

TEST(CWendaxDoc, OptionFlagsOutsideTheTextAreExtended)
{
    CWendaxDoc doc;
    doc.optionFlags = "XT";
    // Reading past the end of a short text gives '.'.
    EXPECT_EQ(doc.OptionFlag(EventOption::ReportGroups), '.');
    // Setting past the end pads with '.' up to the option's position, here the sixth character.
    doc.SetOptionFlag(EventOption::RegBoatName, 'B');
    EXPECT_EQ(doc.optionFlags, "XT...B");
    // Option 40 leaves the text unchanged.
    doc.SetOptionFlag(static_cast<EventOption>(40), 'T');
    EXPECT_EQ(doc.optionFlags, "XT...B");
}
