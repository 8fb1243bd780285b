/*
 * Tests the fleet-list editor that works between the document's fleetLists and a State of pages.
 * Load turns each list into one page and names its tab with the list's field number. Save writes
 * the pages back and skips nameless ones. ValidatePage and Validate report a fault as a field
 * index and a message. The fixture defines fleets A, B and C, so the available text is " A B C".
 * SavedAndRead saves, writes the event text and reads it into a fresh document, so a test sees
 * what survives a round trip through the file.
 */
#include "event/CWendaxDoc.h"
#include "event/FleetActivation.h"
#include "event/FleetListEdit.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using FleetListEdit::Page;
using FleetListEdit::State;

class FleetListEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Defining slots 1 to 3 is what puts " A B C" into the available text that Load reports.
        for (int slot : {1, 2, 3}) DefineFleet(doc, slot);  // A, B, C
    }

    // Saves, writes the event file and reads it back.
    std::unique_ptr<CWendaxDoc> SavedAndRead(const State& s)
    {
        // The order matters: Save must update doc before WriteText, or the written text would hold
        // the lists as they were before.
        FleetListEdit::Save(doc, s);
        std::istringstream in(doc.WriteText("lists.evt"));
        auto back = std::make_unique<CWendaxDoc>();
        back->Read(in, "lists.evt");
        return back;
    }

    CWendaxDoc doc;
};

// Builds a page whose letters default to "AB", not exclusive, format 1 and no title. The tab is
// left at its default, so these pages compare only by their edited fields.
Page Named(const char* name, const char* letters = "AB", bool exclusive = false, int format = 1, const char* title = "")
{
    Page p;
    p.name = name;
    p.letters = letters;
    p.exclusive = exclusive;
    p.format = format;
    p.title = title;
    return p;
}

}  // namespace

TEST_F(FleetListEditTest, LoadMakesOnePagePerListWithItsFieldNumberInTheTab)
{
    // The second list field is empty, so Load yields two pages. Their tabs take the 1-based field
    // number, giving "1 Dinghy" and "3 Keel", not "2 Keel". "T2" reads as exclusive with format 2.
    doc.fleetLists.Parse("Dinghy,T2,AB-C,All dinghies;;Keel,F0,C");
    const State s = FleetListEdit::Load(doc);
    EXPECT_EQ(s.available, " A B C");
    ASSERT_EQ(s.pages.size(), 2u);
    EXPECT_EQ(s.pages[0], (Page{"Dinghy", "AB-C", true, 2, "All dinghies", "1 Dinghy"}));
    EXPECT_EQ(s.pages[1], (Page{"Keel", "C", false, 0, "", "3 Keel"}));
    // A document with no lists gives no pages at all.
    EXPECT_TRUE(FleetListEdit::Load(CWendaxDoc{}).pages.empty());
}

TEST_F(FleetListEditTest, SaveSkipsANamelessPageAndReadsBackTheSame)
{
    State s = FleetListEdit::Load(doc);
    s.pages = {Named("Dinghy", "AB-C", true, FleetListEdit::DoubleCol, "All dinghies"), Named(""), Named("Keel", "c")};
    auto back = SavedAndRead(s);
    // Save writes the nameless page as an empty field and upper-cases "c" to "C". A page with
    // format 1 and no title is written as "F1,C," with its empty title kept.
    EXPECT_EQ(doc.fleetLists.Join(), "Dinghy,T2,AB-C,All dinghies;;Keel,F1,C,;");
    EXPECT_FALSE(back->fleetLists.HasValue(1));
    EXPECT_EQ(back->fleetLists.GetStr(0, 2), "T2");
    const State again = FleetListEdit::Load(*back);
    ASSERT_EQ(again.pages.size(), 2u);
    EXPECT_EQ(again.pages[0].tab, "1 Dinghy");
    EXPECT_EQ(again.pages[1].tab, "3 Keel");
    EXPECT_EQ(again.pages[1].letters, "C");

    // Only nameless pages: no list at all.
    s.pages = {Named(""), Named("")};
    FleetListEdit::Save(doc, s);
    EXPECT_TRUE(doc.fleetLists.IsEmpty());
}

TEST_F(FleetListEditTest, AddStopsAtEightListsAndDeleteRemovesTheActivePage)
{
    State s;
    // Each AddList makes the new page the active one, so active follows the loop index up to
    // kMaxLists.
    for (int i = 0; i < FleetListEdit::kMaxLists; ++i) {
        ASSERT_TRUE(FleetListEdit::AddList(s));
        EXPECT_EQ(s.active, i);
    }
    EXPECT_EQ(s.pages.back(), Page{});
    // A new page equals a default Page, with tab "0 " and the SingleCount format.
    EXPECT_EQ(s.pages.back().tab, "0 ");
    EXPECT_EQ(s.pages.back().format, FleetListEdit::SingleCount);
    EXPECT_FALSE(FleetListEdit::CanAdd(s));
    EXPECT_FALSE(FleetListEdit::AddList(s));
    EXPECT_EQ(s.pages.size(), 8u);

    s.pages[2].name = "third";
    s.pages[3].name = "fourth";
    s.active = 3;
    // Deleting active page 3 moves the active page back to 2. The pages after it shift down, so
    // the unnamed page 4 becomes page 3.
    FleetListEdit::DeleteList(s);
    EXPECT_TRUE(FleetListEdit::CanAdd(s));
    EXPECT_EQ(s.pages.size(), 7u);
    EXPECT_EQ(s.active, 2);
    EXPECT_EQ(s.pages[2].name, "third");
    EXPECT_EQ(s.pages[3].name, "");
    while (!s.pages.empty()) FleetListEdit::DeleteList(s);
    EXPECT_EQ(s.active, 0);
    // With no pages left, DeleteList does nothing and active stays 0.
    FleetListEdit::DeleteList(s);  // nothing to delete
}

TEST_F(FleetListEditTest, PageCheckRefusesUnknownFleetsAndTextsThatWouldNotReadBack)
{
    const std::string member = "The Classes in the list must be selected from the list of available fleets";
    struct Case {
        Page page;
        int field;  // -1: accepted
        const char* message;
    } cases[] = {
        {Named("Dinghy", "AB-C"), -1, ""},
        {Named("Dinghy", "A=B=C"), -1, ""},
        {Named("", ""), -1, ""},
        {Named("Dinghy", "ABZ"), FleetListEdit::Letters, member.c_str()},
        {Named("Dinghy", "A B"), FleetListEdit::Letters, member.c_str()},
        {Named("Dinghy", "A,B"), FleetListEdit::Letters, member.c_str()},
        {Named("Din;ghy"), FleetListEdit::Name, "The list name may not hold ';', ',', '\\' or a line break"},
        {Named("Dinghy\\"), FleetListEdit::Name, "The list name may not hold ';', ',', '\\' or a line break"},
        {Named("Din,ghy"), FleetListEdit::Name, "The list name may not hold ';', ',', '\\' or a line break"},
        {Named("Dinghies of 2026"), FleetListEdit::Name, "The list name may be at most 12 characters"},
        {Named("Dinghy", "AB", false, 1, "line\nbreak"), FleetListEdit::Title,
         "The list title may not hold ';', ',', '\\' or a line break"},
        {Named("Dinghy", "AB", false, 1, std::string(51, 'x').c_str()), FleetListEdit::Title,
         "The list title may be at most 50 characters"},
        {Named("Dinghy", std::string(31, 'A').c_str()), FleetListEdit::Letters,
         "The list may hold at most 30 characters"},
    };
    for (const Case& c : cases) {
        // The page is checked as page 2, so the field in each result is 2 * kFieldsPerPage plus
        // the offset of Name, Letters or Title. The dialog can then reach that control on that
        // page.
        const DialogCheck check = FleetListEdit::ValidatePage(" A B C", c.page, 2);
        SCOPED_TRACE(c.page.name + "|" + c.page.letters + "|" + c.page.title);
        ASSERT_EQ(check.has_value(), c.field >= 0);
        // An accepted row has no field or message to compare.
        if (!check) continue;
        EXPECT_EQ(check->field, 2 * FleetListEdit::kFieldsPerPage + c.field);
        EXPECT_EQ(check->message, c.message);
    }
}

TEST_F(FleetListEditTest, OkChecksTheActivePageForMembersAndEveryPageForItsTexts)
{
    // Z is not defined in the fixture, so the list "Old" names a fleet that is no longer
    // available.
    doc.fleetLists.Parse("Old,F1,AZ;Dinghy,F1,AB");  // fleet Z was deleted since
    State s = FleetListEdit::Load(doc);
    s.active = 1;
    // Member letters are checked only on the active page, so page 1 passes while page 0 still
    // holds Z.
    EXPECT_FALSE(FleetListEdit::Validate(s).has_value());
    s.active = 0;
    ASSERT_TRUE(FleetListEdit::Validate(s).has_value());
    // Page 0 reports Letters unshifted, since 0 * kFieldsPerPage adds nothing.
    EXPECT_EQ(FleetListEdit::Validate(s)->field, FleetListEdit::Letters);

    s.active = 1;
    s.pages[0].name = "a;b";
    // Name texts are checked on every page. A ';' on page 0 is refused even though page 1 is
    // active.
    ASSERT_TRUE(FleetListEdit::Validate(s).has_value());
    EXPECT_EQ(FleetListEdit::Validate(s)->field, FleetListEdit::Name);
}
