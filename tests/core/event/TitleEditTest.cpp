/*
 * Checks the title editor's three steps. Validate refuses a file base that is empty or only
 * whitespace, and it does so without a beep. Load gives a default State for a slot that has no
 * title or lies outside the slots. Save trims every text, writes the texts as the slot's title
 * record and marks the slot titled, and it also defines the slot only for slot 0.
 */
#include "event/CWendaxDoc.h"
#include "event/OptionFlags.h"
#include "event/TitleEdit.h"
#include "records/SRecord.h"

#include <gtest/gtest.h>

TEST(TitleEdit, ReportAndFileNameIsRequired)
{
    struct Case {
        const char* base;
        bool refused;
    };
    for (const Case& c :
         {Case{"", true}, Case{"   ", true}, Case{" \t", true}, Case{"laser", false}, Case{" x ", false}}) {
        TitleEdit::State s{"Title", "", c.base, ""};
        const DialogCheck check = TitleEdit::Validate(s);
        EXPECT_EQ(check.has_value(), c.refused) << '"' << c.base << '"';
        if (check) {
            EXPECT_EQ(check->field, TitleEdit::FileBase);
            EXPECT_EQ(check->message, "The report and file name is required");
            EXPECT_FALSE(check->beep);
        }
    }
}

TEST(TitleEdit, LoadShowsTheSlotsTitleAndSaveTrimsAndMarksTheSlot)
{
    CWendaxDoc doc;
    EXPECT_EQ(TitleEdit::Load(doc, 2), TitleEdit::State{});
    EXPECT_EQ(TitleEdit::Load(doc, 27), TitleEdit::State{});

    // The texts are trimmed of leading and trailing spaces and tabs before they are joined, so "
    // topper\t" is stored as "topper".
    TitleEdit::Save(doc, 2, {"  Topper ", "Juniors", " topper\t", ""});
    EXPECT_EQ(doc.control[2].title->Join(), "Topper;Juniors;topper;;");
    // A fleet slot is only marked titled; kSlotDefined stays clear, unlike slot 0 below.
    EXPECT_EQ(doc.control[2].flags & (kSlotTitled | kSlotDefined), static_cast<unsigned>(kSlotTitled));
    EXPECT_EQ(TitleEdit::Load(doc, 2), (TitleEdit::State{"Topper", "Juniors", "topper", ""}));

    // The event's slot is defined by its title.
    TitleEdit::Save(doc, 0, {"Spring Series", "", "spring", "Lake Club"});
    EXPECT_EQ(doc.control[0].flags & (kSlotTitled | kSlotDefined), static_cast<unsigned>(kSlotTitled | kSlotDefined));
    EXPECT_EQ(TitleEdit::Load(doc, 0).footer, "Lake Club");

    TitleEdit::Save(doc, -1, {"x", "", "x", ""});  // no such slot: nothing changes
    TitleEdit::Save(doc, 27, {"x", "", "x", ""});
    EXPECT_EQ(TitleEdit::Load(doc, 0).line1, "Spring Series");
}
