// The registration editor's pages, load, save and checks.
#include "event/BoatRegState.h"
#include "event/CWendaxDoc.h"
#include "event/RegistrationIndex.h"
#include "platform/Prompter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Fleets A (own groups Juniors, Masters), B (Portsmouth), C; five user fields; a
// Portsmouth entry LA.
const char* const kEvent =
    "ConTrol;Options;;0;T3;;;X.T.TTTTTTT.... TBTTBT..F...;0;\r\n"
    "ConTrol;Title;A;Fleet A;;;;\r\n"
    "ConTrol;Group;A;Juniors,Under 19;Masters;\r\n"
    "ConTrol;Title;B;Fleet B;;;;\r\n"
    "ConTrol;Options;B;16;T1;;2,1;\r\n"
    "ConTrol;Title;C;Fleet C;;;;\r\n"
    "ConTrol;UserData;;Paid,B2,TF,Yes\\,No;Crew,N2,1,;Colours,I30,,any;;Notes,S5;Tab Name;\r\n"
    "ConTrol;PortsMouth;;LA;Laser;1100.0,1090.0,1100.0,1110.0,1120.0;\r\n"
    "101;Blue Moon;A,Juniors;Ann Smith,Bob Smith;Lake Town YC;Laser,,LA;12 Shore Rd<br>Lake "
    "Town;555;ann@x.org;T,3,red\\, blue;Paid;\r\n"
    "202;Red Fox;B;Ed Jones;Harbour SC;\r\n"
    "303;Green;b3,Juniors;Kim Lee;River Club;\r\n"
    "404;Shared;A;Sam;Club;\r\n"
    "405;Shared;C;Tom;Club;\r\n";

// Reads the fixture event from a string and chooses the editor pages once. Tests that change
// options call ChooseBoatRegPages again.
class BoatRegStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(kEvent);
        doc.Read(in, "reg.evt");
        pages = ChooseBoatRegPages(doc);
    }

    // Returns a reference into the document, so edits made through it change the stored
    // registration. Indexes follow file order, with 101 at 0 and 404 at 3.
    SRecord& Reg(int i) { return *doc.registrations.GetRecord(i); }

    // A new boat with the required boxes filled.
    BoatRegState NewBoat(const std::string& sail, const std::string& fleets)
    {
        // NewBoatReg fills in the user field defaults. The sail number, fleet and skipper set here
        // are boxes the checks require.
        BoatRegState s = NewBoatReg(doc);
        s.sailNum = sail;
        s.fleets = fleets;
        s.skipper = "New Skipper";
        return s;
    }

    CWendaxDoc doc;
    BoatRegPages pages;
    // Declared before scope, so it outlives the ScopedPrompter that sends prompts to it.
    RecordingPrompter prompter;
    ScopedPrompter scope{prompter};
};

}  // namespace

TEST_F(BoatRegStateTest, LoadsEveryFieldAndSavesItBackUnchanged)
{
    BoatRegState s = LoadBoatReg(doc, pages, Reg(0));
    // The title joins the sail number, the fleet name and the skipper field.
    EXPECT_EQ(s.title, "Edit 101 in Fleet A Skipper Ann Smith,Bob Smith");
    EXPECT_EQ(s.sailNum, "101");
    EXPECT_EQ(s.fleets, "A");
    EXPECT_FALSE(s.extra);
    EXPECT_EQ(s.group, "Juniors");
    EXPECT_EQ(s.skipper, "Ann Smith,Bob Smith");
    // The "<br>" in the stored address becomes CR LF in the edit box.
    EXPECT_EQ(s.address, "12 Shore Rd\r\nLake Town");
    EXPECT_EQ(s.comment, "Paid");
    EXPECT_EQ(s.handicap.napyCode, "LA");
    // LA is in the Portsmouth table, so the numbers are taken from it.
    EXPECT_TRUE(s.handicap.fromReference);
    EXPECT_FLOAT_EQ(s.handicap.numbers[0], 1100.0f);
    EXPECT_EQ(s.user[0], "T");
    // The stored user field holds "red\, blue". The escaped comma stays inside one value.
    EXPECT_EQ(s.user[2], "red, blue");

    SRecord saved = Reg(0);
    SaveBoatReg(pages, s, saved);
    // The user field is written back with one entry per defined field, so two empty entries follow
    // the three stored ones. Everything else comes back unchanged.
    EXPECT_EQ(saved.Join(),
              "101;Blue Moon;A,Juniors;Ann Smith,Bob Smith;Lake Town YC;Laser,,LA;"
              "12 Shore Rd<br>Lake Town;555;ann@x.org;T,3,red\\, blue,,;Paid;");
}

TEST_F(BoatRegStateTest, FleetFieldCarriesLettersExtraFlagDivisionAndGroup)
{
    // Field 2 holds the fleet letters, an optional division digit, then a group after a comma. A
    // lowercase first letter loads as upper case with extra set.
    struct Case {
        const char* field2;
        const char* fleets;
        bool extra;
        const char* division;
        const char* group;
    } cases[] = {
        {"b3,Juniors", "B", true, "3", "Juniors"},
        {"AB", "AB", false, "", ""},
        {"A33", "A", false, "3", ""},  // every trailing copy of the digit goes
        {"", "", false, "", ""},
    };
    for (const Case& c : cases) {
        // The one record is reused, and only field 2 changes from case to case.
        SRecord reg("1;;x;Skip;");
        reg.Set(2, c.field2);
        BoatRegState s = LoadBoatReg(doc, pages, reg);
        EXPECT_EQ(s.fleets, c.fleets) << c.field2;
        EXPECT_EQ(s.extra, c.extra) << c.field2;
        EXPECT_EQ(s.division, c.division) << c.field2;
        EXPECT_EQ(s.group, c.group) << c.field2;
        // "A33" loads as division 3 with every trailing 3 dropped, so saving it would not give
        // back the same text. The round trip is skipped for it.
        if (std::string(c.field2) == "A33") continue;
        SaveBoatReg(pages, s, reg);
        EXPECT_EQ(reg.GetStr(2), c.field2);
    }
}

TEST_F(BoatRegStateTest, SaveTrimsAndCutsTheClubAtItsFirstComma)
{
    struct Case {
        const char* from;
        const char* saved;
    } cases[] = {
        {"Yacht Club, North", "Yacht Club"},
        {",Only comma first", ",Only comma first"},
        {"  Lake YC  ", "Lake YC"},
    };
    // The club is cut at its first comma unless that comma comes first. Spaces are trimmed from
    // the club and the sail number, and the fleet letter is saved upper case.
    for (const Case& c : cases) {
        BoatRegState s = NewBoat(" 77 ", "a");
        s.from = c.from;
        // A blank record, so SaveBoatReg fills it from the state alone.
        SRecord reg;
        SaveBoatReg(pages, s, reg);
        EXPECT_EQ(reg.GetStr(4), c.saved);
        EXPECT_EQ(reg.GetStr(0), "77");
        EXPECT_EQ(reg.GetStr(2), "A");
    }
}

TEST_F(BoatRegStateTest, NewBoatShowsTheUsedFieldsDefaultsAndLoadKeepsThemWhenTheRecordHasNone)
{
    BoatRegState s = NewBoatReg(doc);
    // The defaults come from the UserData definitions: Paid has TF, Crew has 1, and the fourth
    // slot is empty in the definition.
    EXPECT_EQ(s.user[0], "TF");
    EXPECT_EQ(s.user[1], "1");
    EXPECT_EQ(s.user[3], "");  // not used
    // An empty record has no user values, so the defaults stay. With no sail number the title is
    // the add title.
    LoadBoatRegInto(s, doc, pages, SRecord());
    EXPECT_EQ(s.title, "Add Boat Registration");
    EXPECT_EQ(s.user[0], "TF");
}

TEST_F(BoatRegStateTest, ChecksInOrderWithMessageAndFocus)
{
    // With these three options set to 'B', the boat name, group and club become required as well.
    doc.SetOptionFlag(EventOption::RegBoatName, 'B');
    doc.SetOptionFlag(EventOption::RegReportGroup, 'B');
    doc.SetOptionFlag(EventOption::RegFromClub, 'B');
    using F = BoatRegState;
    // Each case breaks one box. The problem returned names that box for focus and asks for a beep.
    struct Case {
        std::function<void(BoatRegState&)> edit;
        int field;
        const char* message;
    } cases[] = {
        {[](F& s) { s.sailNum = "  "; }, F::kSailNum, "The Sail Number and Class are required"},
        {[](F& s) { s.fleets = ""; }, F::kFleets, "The Sail Number and Class are required"},
        {[](F& s) { s.sailNum = "101"; }, F::kSailNum, "101 is Already registered in class A"},
        {[](F& s) { s.skipper = " "; }, F::kSkipper, "The Skipper Name is required"},
        {[](F& s) { s.boatName = ""; }, F::kBoatName, "The Boat Name/Number is required"},
        {[](F& s) { s.group = ""; }, F::kGroup, "The Group Name is required"},
        {[](F& s) { s.from = ""; }, F::kFrom, "The From Name is required"},
    };
    for (const Case& c : cases) {
        BoatRegState s = NewBoat("900", "A");
        s.boatName = "Boat";
        s.group = "Juniors";
        s.from = "Club";
        c.edit(s);
        DialogCheck check = ValidateBoatReg(doc, pages, s, nullptr);
        ASSERT_TRUE(check) << c.message;
        // The expected problem holds, in order, the field, the message and the beep flag.
        EXPECT_EQ(*check, (DialogProblem{c.field, c.message, true}));
    }
}

TEST_F(BoatRegStateTest, DuplicateCheckRefusesTheSameFleetAndWarnsAboutOthersPerToken)
{
    // The sail text is split at commas and each token is looked up. A match in one of the boat's
    // own fleets refuses it, while matches only in other fleets add a warning naming them. For
    // example, 202 is registered in B, so fleet A only warns but AB is refused.
    struct Case {
        const char* sail;
        const char* fleets;
        const char* refusal;  // "" passes
        std::vector<std::string> warnings;
    } cases[] = {
        {"202", "A", "", {"Warning Sail 202 is registered in class B "}},
        {"202", "AB", "202 is Already registered in class B", {}},
        {"999,101", "A", "101 is Already registered in class A", {}},
        // A boat name counts as a key as well, ignoring case; every match is named.
        {"shared", "B", "", {"Warning Sail shared is registered in class A C "}},
        {"123,202", "C", "", {"Warning Sail 202 is registered in class B "}},
        // An empty token (a trailing comma) is no key.
        {"777,", "A", "", {}},
    };
    // Each case runs once with a linear scan (nullptr) and once with an index built from the same
    // registrations; both must agree.
    RegistrationIndex index;
    index.Build(doc.registrations);
    for (const Case& c : cases) {
        for (const RegistrationIndex* idx : std::vector<const RegistrationIndex*>{nullptr, &index}) {
            BoatRegState s = NewBoat(c.sail, c.fleets);
            std::vector<std::string> warnings;
            DialogCheck check = ValidateBoatReg(doc, pages, s, nullptr, idx, &warnings);
            // A refusal comes back as the check. Warnings are compared only when the boat passes.
            EXPECT_EQ(check ? check->message : "", c.refusal) << c.sail << (idx ? " indexed" : "");
            if (!check) { EXPECT_EQ(warnings, c.warnings) << c.sail; }
        }
    }
}

TEST_F(BoatRegStateTest, TheRegistrationBeingEditedEndsItsOwnDuplicateSearch)
{
    // Reg(3) comes before 405, the C boat with the same name, at index 4.
    BoatRegState s = LoadBoatReg(doc, pages, Reg(3));  // 404 Shared in A
    s.sailNum = "Shared";
    // Passing the edited record stops the scan when it reaches that record, so its match with
    // itself in fleet A does not refuse.
    EXPECT_FALSE(ValidateBoatReg(doc, pages, s, &Reg(3)));
    // The C boat behind it is not visited: no warning either.
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BoatRegStateTest, WarningWithoutAListGoesToThePrompterWithTheWarningBeep)
{
    // No warning list is passed, so the warning goes to the prompter as a message.
    BoatRegState s = NewBoat("202", "A");
    EXPECT_FALSE(ValidateBoatReg(doc, pages, s, nullptr));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Warning Sail 202 is registered in class B ");
    EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Warning);
    // Exactly one beep, of the warning kind.
    EXPECT_EQ(prompter.beeps, std::vector<BeepKind>{BeepKind::Warning});
}

TEST_F(BoatRegStateTest, PagesFollowTheEventOptionsAndActiveFleetTypes)
{
    EXPECT_TRUE(pages.contact);
    EXPECT_TRUE(pages.handicap);  // fleet B is a Portsmouth fleet with its own options
    // 16 is the number in fleet B's Options record.
    EXPECT_EQ(pages.typeFlags, 16);
    EXPECT_TRUE(pages.userDefined);
    doc.SetOptionFlag(EventOption::UserDefinedData, 'F');
    // Turning user-defined data off removes that page. It is turned back on before the next
    // checks.
    EXPECT_FALSE(ChooseBoatRegPages(doc).userDefined);
    doc.SetOptionFlag(EventOption::UserDefinedData, 'T');
    // With all three contact options set to 'F' the contact page goes. Putting '.' into one of
    // them below brings it back.
    for (EventOption p : {EventOption::RegContactTab, EventOption::RegContact9, EventOption::RegContact10})
        doc.SetOptionFlag(p, 'F');
    // Clearing kSlotActive on control slot 2 takes away the handicap page that fleet B's options
    // called for.
    doc.control[2].flags &= ~kSlotActive;
    BoatRegPages p = ChooseBoatRegPages(doc);
    EXPECT_FALSE(p.contact);
    EXPECT_FALSE(p.handicap);
    EXPECT_TRUE(p.userDefined);
    // The tab name is the last UserData entry.
    EXPECT_EQ(p.userTabName, "Tab Name");
    doc.SetOptionFlag(EventOption::RegContact9, '.');
    EXPECT_TRUE(ChooseBoatRegPages(doc).contact);
}

TEST_F(BoatRegStateTest, PhrfRatingMustBeAMultipleOfThreeWhenTheFlagsHavePhrf)
{
    // The flags are set on the pages directly, without touching the event.
    pages.typeFlags = 33;
    pages.handicap = true;
    // 144 is 3 × 48 and passes. 142 and 401 are not multiples of three and fail, with focus on the
    // PHRF box and no beep.
    for (int rating : {142, 144, 401}) {
        BoatRegState s = NewBoat("1", "A");
        s.handicap.phrf = rating;
        DialogCheck check = ValidateBoatReg(doc, pages, s, nullptr);
        if (rating == 144) {
            EXPECT_FALSE(check);
        } else {
            ASSERT_TRUE(check);
            EXPECT_EQ(check->field, BoatRegState::kPhrf);
            EXPECT_FALSE(check->beep);
        }
    }
    BoatRegState s = NewBoat("1", "A");
    s.handicap.phrf = 142;
    EXPECT_EQ(ValidateBoatReg(doc, pages, s, nullptr)->message, "The PHRF Rating must be a multiple of three");
}

TEST_F(BoatRegStateTest, PastingAWholeRecordLoadsTheSheetAndOtherTextTurnsUpperCase)
{
    BoatRegState s = NewBoatReg(doc);
    // A text with ';' and enough fields is read as a whole registration record and split into the
    // boxes.
    s.sailNum = "1234;Windy;A;Smith;Club;";
    EXPECT_TRUE(SailNumberLeft(s, doc, pages));
    EXPECT_EQ(s.sailNum, "1234");
    EXPECT_EQ(s.boatName, "Windy");
    EXPECT_EQ(s.fleets, "A");
    EXPECT_EQ(s.skipper, "Smith");
    EXPECT_EQ(s.from, "Club");
    EXPECT_EQ(s.user[0], "TF");  // no user values pasted: the sheet keeps its own

    s.sailNum = "usa 12;x";  // short texts are sail numbers even with ';'
    EXPECT_FALSE(SailNumberLeft(s, doc, pages));
    // A sail number that is not read as a record is turned upper case, ';' and all, and the call
    // returns false.
    EXPECT_EQ(s.sailNum, "USA 12;X");
}

TEST_F(BoatRegStateTest, PortsmouthCodeLooksUpTheTableAndSaveAsReferenceWritesIt)
{
    BoatRegState s = NewBoat("1", "B");
    // The lowercase code still finds LA in the table, and the class name comes from it.
    s.handicap.napyCode = "la";
    EXPECT_TRUE(PortsmouthCodeChanged(s, doc));
    EXPECT_EQ(s.handicap.className, "Laser");
    EXPECT_TRUE(s.handicap.fromReference);
    // Editing a number breaks the link to the reference entry.
    PortsmouthNumberChanged(s);
    EXPECT_FALSE(s.handicap.fromReference);

    s.handicap.napyCode = "J24";
    s.handicap.className = "J/24";
    // J24 is not in the table, so the lookup returns false.
    EXPECT_FALSE(PortsmouthCodeChanged(s, doc));
    for (float& n : s.handicap.numbers) n = 90.0f;
    // Saving as a reference adds a table entry, each number written with one decimal, and marks
    // the boat as using it.
    EXPECT_TRUE(SaveHandicapAsReference(s, doc));
    EXPECT_TRUE(s.handicap.fromReference);
    ASSERT_EQ(doc.portsmouth.GetCount(), 2);
    EXPECT_EQ(doc.portsmouth.GetRecord(1)->Join(), "J24;J/24;90.0,90.0,90.0,90.0,90.0;");
    SRecord reg;
    SaveBoatReg(pages, s, reg);
    // Field 5 holds the class name, an empty slot and the code.
    EXPECT_EQ(reg.GetStr(5), "J/24,,J24");
}

TEST_F(BoatRegStateTest, ReportGroupsComeFromTheFirstFleetLetter)
{
    // For "AB" only the letter A counts, giving A's groups in their stored order.
    EXPECT_EQ(ReportGroupsFor(doc, "AB"), (std::vector<std::string>{"Juniors", "Masters"}));
    EXPECT_TRUE(ReportGroupsFor(doc, "C").empty());
    EXPECT_TRUE(ReportGroupsFor(doc, "").empty());
}

TEST_F(BoatRegStateTest, ContactTextsKeepTheirLinesAndPagesAbsentLeaveFieldsAlone)
{
    // A pair of 0x06 bytes and "<br>" each turn into CR LF for the edit box. The literal is split
    // so that "b" is not read as part of the hex escape.
    EXPECT_EQ(ContactTextToLines(std::string("a\x06\x06"
                                             "b<br>c")),
              "a\r\nb\r\nc");
    // Going back, CR LF and a bare LF each become "<br>".
    EXPECT_EQ(ContactLinesToText("a\r\nb\nc"), "a<br>b<br>c");
    BoatRegState s = LoadBoatReg(doc, pages, Reg(0));
    s.phone = "";  // an empty phone leaves the old one
    // Clearing the address removes the stored one, unlike the phone.
    s.address = "";
    // A default BoatRegPages shows no pages, so the save below leaves the address and handicap
    // fields as they were stored.
    BoatRegPages none;
    SRecord reg = Reg(0);
    SaveBoatReg(pages, s, reg);
    EXPECT_EQ(reg.GetStr(7), "555");
    EXPECT_FALSE(reg.HasValue(6));
    SRecord other = Reg(0);
    SaveBoatReg(none, s, other);
    EXPECT_EQ(other.GetStr(6), "12 Shore Rd<br>Lake Town");
    EXPECT_EQ(other.GetStr(5), "Laser,,LA");
}
