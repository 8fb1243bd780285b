/*
 * Checks the user-field editor, which turns doc.userFields and the first field of doc.userDataRest
 * (the tab name) into one Page per field and writes them back. Each Page holds the field index,
 * name, kind index, size, default, control text and a tab caption built from the name and the
 * field number counted from 1. ValidatePage checks one page and Validate checks the tab name.
 * SavePage stores one page and Save stores the whole State. The last test writes the event text
 * and reads it into a new document, so the saved definitions survive a file round trip.
 */
#include "event/CWendaxDoc.h"
#include "event/UserFieldEdit.h"

#include <gtest/gtest.h>

#include <sstream>

using UserFieldEdit::Page;

TEST(UserFieldEdit, LoadMapsTheKindAndCaptionsTheTab)
{
    CWendaxDoc doc;
    // Each definition is name, kind letter, size, default and control text. The kind letter is
    // mapped to an index of kKinds, and a letter outside kKinds loads as NotUsed.
    doc.userFields[0] = {"Paid", 'B', 1, "F", "Yes"};
    doc.userFields[1] = {"Odd", 'X', 3, "", ""};
    doc.userDataRest.Parse("Extras;kept");
    const UserFieldEdit::State s = UserFieldEdit::Load(doc);
    EXPECT_EQ(s.tabName, "Extras");
    EXPECT_EQ(s.pages[0], (Page{0, "Paid", UserFieldEdit::CheckBox, 1, "F", "Yes", "Paid (1)"}));
    EXPECT_EQ(s.pages[1].kind, UserFieldEdit::NotUsed);  // a kind not in the list
    // A field without a name gets "**" in its caption, followed by its number counted from 1.
    EXPECT_EQ(s.pages[2].tab, "** (3)");
    EXPECT_EQ(s.pages[4].field, 4);
}

TEST(UserFieldEdit, SizeRulesByKind)
{
    using K = UserFieldEdit::Kind;
    // Going by the cases, Radio and Number accept at most 6 and Space and UserText at most 30. A
    // size of 0 is stored as 1 for CheckBox and Number and as 5 for UserText. NotUsed always
    // stores 0, even when 12 is entered.
    struct Case {
        int kind;
        int size;
        int stored;         // -1: refused
        const char* range;  // the range message
    } cases[] = {
        {K::NotUsed, 12, 0, ""},      {K::CheckBox, 0, 1, ""}, {K::Radio, 6, 6, ""},   {K::Number, 8, -1, "6"},
        {K::Radio, 7, -1, "6"},       {K::UserText, 0, 5, ""}, {K::Space, 30, 30, ""}, {K::Space, 31, -1, "30"},
        {K::UserText, 255, -1, "30"}, {K::Number, 0, 1, ""},
    };
    for (const Case& c : cases) {
        Page p;
        p.field = 1;
        p.kind = c.kind;
        p.size = c.size;
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " size " << c.size);
        const DialogCheck check = UserFieldEdit::ValidatePage(p);
        ASSERT_EQ(check.has_value(), c.stored < 0);
        if (check) {
            // The size box is numbered after the kFieldsPerPage shared boxes, so it is reported at
            // that offset plus Size.
            EXPECT_EQ(check->field, UserFieldEdit::kFieldsPerPage + UserFieldEdit::Size);
            EXPECT_EQ(check->message, std::string("Please enter an integer between 1 and ") + c.range + ".");
            continue;
        }
        CWendaxDoc doc;
        UserFieldEdit::SavePage(doc, p);
        EXPECT_EQ(doc.userFields[1].size, c.stored);
        // The stored kind is the letter that kKinds gives for the page's kind index.
        EXPECT_EQ(doc.userFields[1].kind, UserFieldEdit::kKinds[c.kind]);
    }
}

TEST(UserFieldEdit, TextsThatWouldNotReadBackAreRefused)
{
    using F = UserFieldEdit::Field;
    struct Case {
        const char* name;
        const char* value;
        std::string control;
        int field;
    } cases[] = {
        {"Crew, count", "", "", F::Name},
        {"a;b", "", "", F::Name},
        {"sixteen letters!", "", "", F::Name},
        {"Colour", "T,F", "", F::Default},
        {"Colour", "", "Red;Blue", F::Control},
        {"Colour", "", "Red\nBlue", F::Control},
        {"Colour", "", std::string(120, 'x'), F::Control},
    };
    // Every case here is refused. These are a comma or ';' in the name, a name of 16 characters, a
    // comma in the default, and a control text with ';', a line break or 120 characters. The check
    // reports the box of the first bad text.
    for (const Case& c : cases) {
        Page p{0, c.name, UserFieldEdit::Radio, 3, c.value, c.control, ""};
        const DialogCheck check = UserFieldEdit::ValidatePage(p);
        ASSERT_TRUE(check.has_value()) << c.name << '|' << c.value << '|' << c.control;
        EXPECT_EQ(check->field, c.field) << check->message;
    }
    UserFieldEdit::State s;
    // A tab name of 13 characters is refused and one of 11 is accepted, as is shown two lines
    // down.
    s.tabName = "Thirteen char";
    ASSERT_TRUE(UserFieldEdit::Validate(s).has_value());
    EXPECT_EQ(UserFieldEdit::Validate(s)->field, F::TabName);
    s.tabName = "Club;Extras";
    ASSERT_TRUE(UserFieldEdit::Validate(s).has_value());
    s.tabName = "Club extras";
    EXPECT_FALSE(UserFieldEdit::Validate(s).has_value());
}

TEST(UserFieldEdit, SavedDefinitionsReadBackFromTheEventFile)
{
    CWendaxDoc doc;
    // The fields after the tab name in userDataRest must come through Save and the file round trip
    // unchanged, as the last line checks.
    doc.userDataRest.Parse(";later;fields");
    UserFieldEdit::State s = UserFieldEdit::Load(doc);
    s.tabName = "Extras";
    s.pages[0] = {0, "Colour", UserFieldEdit::Radio, 3, "TFF", "Red,White,Blue", ""};
    s.pages[2] = {2, "Notes", UserFieldEdit::UserText, 0, "", "max 5", ""};
    s.pages[3] = {3, "Ignored", UserFieldEdit::NotUsed, 9, "", "", ""};
    ASSERT_FALSE(UserFieldEdit::Validate(s).has_value());
    UserFieldEdit::Save(doc, s);

    std::istringstream in(doc.WriteText("user.evt"));
    CWendaxDoc back;
    back.Read(in, "user.evt");
    const UserFieldEdit::State again = UserFieldEdit::Load(back);
    EXPECT_EQ(again.tabName, "Extras");
    EXPECT_EQ(again.pages[0], (Page{0, "Colour", UserFieldEdit::Radio, 3, "TFF", "Red,White,Blue", "Colour (1)"}));
    // The UserText page was saved with size 0, which is stored as 5 and read back so.
    EXPECT_EQ(again.pages[2].size, 5);
    // A NotUsed page entered with size 9 comes back with 0.
    EXPECT_EQ(again.pages[3].size, 0);
    EXPECT_EQ(back.userDataRest.GetStr(1), "later");
}
