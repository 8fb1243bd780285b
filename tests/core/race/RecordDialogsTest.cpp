// The race record dialogs as data: loading a record into the boxes, every check of OK
// with its message, focus and beep, the boat id check, and writing the record back.
#include "core/race/RaceFixture.h"
#include "platform/Prompter.h"
#include "race/ChangeDialogState.h"
#include "race/CRaceDoc.h"
#include "race/FinishDialogState.h"
#include "race/RacePropertiesState.h"
#include "race/StartDialogState.h"
#include "records/SRtable.h"
#include "scoring/scoreTab.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One finish dialog check: the FinishTime option letter, the box values, and the expected refusal.
// A field of -1 means Validate accepts, and then the message is empty.
struct FinishCase {
    const char* name;
    char option;  // option position 2
    const char* id;
    long long time;
    const char* status;
    const char* over;
    int field;  // -1: accepted
    const char* message;
};

class FinishChecks : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishChecks, RefuseWithMessageAndFocus)
{
    const FinishCase& c = GetParam();
    CWendaxDoc event;
    event.SetOptionFlag(EventOption::FinishTime, c.option);
    // Starting from an empty record means only the boxes set below matter.
    FinishDialogState s = FinishDialogState::Load(SRecord(), event);
    s.boat.id = c.id;
    s.finishTime = c.time;
    s.status = c.status;
    s.scoreOverride = c.over;
    DialogCheck check = FinishDialogState::Validate(s);
    if (c.field < 0) {
        EXPECT_FALSE(check) << check->message;
    } else {
        ASSERT_TRUE(check);
        // No finish check asks for a beep: the third DialogProblem value is false in every case.
        EXPECT_EQ(*check, (DialogProblem{c.field, c.message, false}));
    }
}

// With option 'B' a time or a status is required, and with 'T' the time is optional. A finish time
// of 86400 * 3, a whole number of days, is refused like no time. A status must be exactly three
// characters, and an override needs a status.
INSTANTIATE_TEST_SUITE_P(
    Finish, FinishChecks,
    ::testing::Values(
        FinishCase{"EmptyId", 'T', "", 0, "", "", kFinishBoatId, "The Sail Number is required"},
        FinishCase{"TimeRequired", 'B', "10", 0, "", "", kFinishTime, "The Finish Time is required"},
        FinishCase{"MidnightIsNoTime", 'B', "10", 86400 * 3, "", "", kFinishTime, "The Finish Time is required"},
        FinishCase{"StatusInsteadOfTime", 'B', "10", 0, "DNF", "", -1, ""},
        FinishCase{"TimeGiven", 'B', "10", 3600, "", "", -1, ""},
        FinishCase{"TimeOptional", 'T', "10", 0, "", "", -1, ""},
        FinishCase{"ShortStatus", 'T', "10", 0, "DN", "", kFinishStatus, "A status code must be 3 characters long"},
        FinishCase{"LongStatus", 'T', "10", 0, "DNFX", "", kFinishStatus, "A status code must be 3 characters long"},
        FinishCase{"OverrideAlone", 'T', "10", 0, "", "=10", kFinishStatus,
                   "The Score Override must have a status code"},
        FinishCase{"OverrideWithStatus", 'T', "10", 0, "DSQ", "=10", -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinishDialog, LoadsAndSavesEveryBox)
{
    CWendaxDoc event;
    // Fields are id, fleets, finish time, status with the override after a comma, and comment;
    // Save rebuilds the same text.
    SRecord record("10;A;45296;DSQ,=10;late protest;");
    FinishDialogState s = FinishDialogState::Load(record, event);
    EXPECT_EQ(s.boat.id, "10");
    EXPECT_EQ(s.boat.fleets, "A");
    EXPECT_EQ(s.finishTime, 45296);
    EXPECT_EQ(s.status, "DSQ");
    EXPECT_EQ(s.scoreOverride, "=10");
    EXPECT_EQ(s.comment, "late protest");
    SRecord out;
    FinishDialogState::Save(out, s);
    EXPECT_EQ(out.Join(), "10;A;45296;DSQ,=10;late protest;");

    // A zero time and an empty override and comment save as empty fields, with no comma left after
    // DSQ.
    s.finishTime = 0;
    s.scoreOverride.clear();
    s.comment.clear();
    FinishDialogState::Save(out, s);
    EXPECT_EQ(out.Join(), "10;A;;DSQ;;");
    s.status.clear();
    FinishDialogState::Save(out, s);
    EXPECT_EQ(out.Join(), "10;A;;;;");

    // The FinishTime option 'F' disables the time box. The codes loaded earlier from the default
    // event include DNF.
    event.SetOptionFlag(EventOption::FinishTime, 'F');
    EXPECT_FALSE(FinishDialogState::Load(record, event).timeEnabled);
    EXPECT_NE(std::find(s.statusCodes.begin(), s.statusCodes.end(), "DNF"), s.statusCodes.end());
}

TEST(FinishDialogStatusCodes, AFleetWithCodesOfItsOwnOffersThemFirst)
{
    CWendaxDoc event;
    AddRaceFixtureBoats(event);
    evtControl& b = event.control[2];
    // Fleet B gets codes of its own through kSlotOwnCodes and a scoreTab; fleet A keeps the
    // event's list.
    b.flags |= kSlotOwnCodes;
    b.scoreCodes = std::make_unique<scoreTab>("QQX(Made up)P+20,0;DNF(Did not finish)E+2,0;###(none)0,0");
    const FinishDialogState s = FinishDialogState::Load(SRecord("20;B;;;"), event);
    const std::vector<std::string> a = FinishDialogState::CodesFor(s, "A");
    EXPECT_EQ(a, s.statusCodes);  // fleet A has none of its own: the event's
    // "b,2" selects fleet B's codes despite the lower case and the comma part.
    const std::vector<std::string> own = FinishDialogState::CodesFor(s, "b,2");
    ASSERT_GE(own.size(), 2u);
    EXPECT_EQ(own[0], "QQX");
    EXPECT_EQ(own[1], "DNF");
    // Own codes come first and the event's follow without repeats. DNF appears once and ### not at
    // all, so the size is the event's count plus one, for QQX.
    EXPECT_EQ(std::count(own.begin(), own.end(), "DNF"), 1);  // no code twice
    EXPECT_EQ(std::count(own.begin(), own.end(), "###"), 0);
    EXPECT_EQ(own.size(), s.statusCodes.size() + 1);       // QQX added to the event's
    // "AB" yields B's list because A has no codes of its own.
    EXPECT_EQ(FinishDialogState::CodesFor(s, "AB"), own);  // the first fleet with codes decides
}

class BoatIdCheckTest : public ::testing::Test {
protected:
    // ids is built from the active registrations walked after ResetRegistrations, so 50 in
    // inactive fleet D is not found. The RecordingPrompter stays installed for each test through
    // ScopedPrompter; it records messages and beeps and gives the answers set with Answer.
    void SetUp() override
    {
        AddRaceFixtureBoats(event);
        event.ResetRegistrations();
        while (SRecord* r = event.NextActiveRegistration(true)) ids.Add(r);
    }
    // Sets the id and runs FinishOk, which looks the id up, may prompt, then runs the field
    // checks, leaving any refusal in problem.
    DialogEnd Ok(const char* id)
    {
        s.boat.id = id;
        return FinishOk(s, ids, &problem);
    }

    CWendaxDoc event;
    SRtable ids;
    RecordingPrompter prompter;
    ScopedPrompter scope{prompter};
    // s lives across calls within a test, so FinishOk can remember the id it last accepted.
    FinishDialogState s;
    DialogCheck problem;
};

TEST_F(BoatIdCheckTest, OneFleetFillsTheFleetsBox)
{
    // A registration in one fleet fills the fleets box without any message.
    EXPECT_EQ(Ok("10"), DialogEnd::Ok);
    EXPECT_EQ(s.boat.fleets, "A");
    EXPECT_EQ(Ok("x40"), DialogEnd::Ok);  // the alternate number, any case
    EXPECT_EQ(s.boat.fleets, "C");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BoatIdCheckTest, SeveralFleetsListThemAndWaitForAChoice)
{
    // 30 sails in A and B, so the dialog stays open with both choices listed, focuses the fleets
    // box and beeps a warning.
    EXPECT_EQ(Ok("30"), DialogEnd::Stay);
    EXPECT_EQ(s.boat.fleetChoices, (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->field, kFinishFleets);
    EXPECT_EQ(prompter.beeps, std::vector<BeepKind>{BeepKind::Warning});
    s.boat.fleets = "B";  // the user picks B; the remembered id passes at once
    EXPECT_EQ(FinishOk(s, ids, &problem), DialogEnd::Ok);
    EXPECT_EQ(s.boat.fleets, "B");
}

TEST_F(BoatIdCheckTest, StartTypedAsBoatIdOpensTheStartDialog)
{
    EXPECT_EQ(Ok("START"), DialogEnd::Start);
    EXPECT_EQ(Ok("Start"), DialogEnd::Stay);  // only upper case; an unknown id otherwise (Retry)
}

TEST_F(BoatIdCheckTest, UnknownIdAsksAbortRetryIgnore)
{
    // Each Answer serves one prompt. Below, after Ignore is used, the prompt for 50 falls back to
    // the default Retry.
    prompter.Answer(MsgAnswer::Retry);
    EXPECT_EQ(Ok("99"), DialogEnd::Stay);
    ASSERT_EQ(prompter.messages.size(), 1u);
    const Message& m = prompter.messages[0];
    EXPECT_EQ(m.text,
              "Boat Id '99' is NOT registered in any active class\nAbort - Stop recording finishes or"
              "\nIgnore - Accept this Boat Id ?");
    EXPECT_EQ(m.buttons, MsgButtons::AbortRetryIgnore);
    EXPECT_EQ(m.icon, MsgIcon::Error);
    EXPECT_EQ(DefaultAnswer(m), MsgAnswer::Retry);
    // Retry keeps the dialog open with the refusal on the id box.
    EXPECT_EQ(problem->field, kFinishBoatId);

    prompter.Answer(MsgAnswer::Abort);
    EXPECT_EQ(Ok("99"), DialogEnd::Cancel);
    prompter.Answer(MsgAnswer::Ignore);
    EXPECT_EQ(Ok("99"), DialogEnd::Ok);
    EXPECT_EQ(Ok("99"), DialogEnd::Ok);  // remembered: not asked again
    // Three prompts in all: the second Ignore'd 99 is not asked again.
    EXPECT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(Ok("50"), DialogEnd::Stay);  // fleet D is not active (Retry, the default)
}

TEST_F(BoatIdCheckTest, EmptyIdEndsAsCancelledAndResetChecksAgain)
{
    // An empty id cancels instead of refusing. After 10 passes, writing Z into fleets survives OK
    // because the id is unchanged, while FinishReset looks the id up again and restores A.
    EXPECT_EQ(Ok(""), DialogEnd::Cancel);
    EXPECT_EQ(Ok("10"), DialogEnd::Ok);
    s.boat.fleets = "Z";
    EXPECT_EQ(FinishOk(s, ids, &problem), DialogEnd::Ok);  // unchanged id: not looked up
    EXPECT_EQ(s.boat.fleets, "Z");
    EXPECT_EQ(FinishReset(s, ids, &problem), IdCheck::Pass);
    EXPECT_EQ(s.boat.fleets, "A");
}

TEST_F(BoatIdCheckTest, FieldChecksRunAfterTheIdCheck)
{
    s.status = "DN";
    // A known id still goes through the field checks, so the two-letter status refuses OK.
    EXPECT_EQ(Ok("10"), DialogEnd::Stay);
    EXPECT_EQ(problem->message, "A status code must be 3 characters long");
}

TEST(StartDialog, LoadsAValidDateWithItsTimeElseToday)
{
    CWendaxDoc event;
    const CivilDate today{2026, 12, 13};
    StartDialogState s =
        StartDialogState::Load(SRecord("START;AB,12;14;R4;2024/06/01,770536800;3.5,C7;4,NE;windy;"), event, today);
    EXPECT_EQ(s.fleets, "AB");
    EXPECT_EQ(s.divisions, "12");
    EXPECT_EQ(s.entries, "14");
    EXPECT_EQ(s.raceId, "R4");
    EXPECT_EQ(s.date, (CivilDate{2024, 6, 1}));
    EXPECT_EQ(s.startTime, 770536800);
    EXPECT_DOUBLE_EQ(s.courseLength, 3.5);
    EXPECT_EQ(s.courseNumber, "C7");
    EXPECT_EQ(s.windStrength, 4);
    EXPECT_EQ(s.windDirection, "NE");
    EXPECT_EQ(s.comment, "windy");
    SRecord out;
    StartDialogState::Save(out, s);
    EXPECT_EQ(out.Join(), "START;AB,12;14;R4;2024/06/01,770536800;3.5,C7;4,NE;windy;");

    // An early year, month 13 or unreadable text makes Load fall back to today and zero the start
    // time.
    for (const char* bad : {"START;A;;;1999/12/31,3600;", "START;A;;;2024/13/01,3600;", "START;A;;;junk,3600;"}) {
        s = StartDialogState::Load(SRecord(bad), event, today);
        EXPECT_EQ(s.date, today) << bad;
        EXPECT_EQ(s.startTime, 0) << bad;
    }
}

TEST(StartDialog, SavesEmptyBoxesAsEmptyFields)
{
    StartDialogState s;
    s.fleets = "c";
    s.date = {2026, 1, 2};
    SRecord out;
    StartDialogState::Save(out, s);
    // Save upper-cases the fleets, writes the date as year/month/day and leaves empty boxes as
    // empty fields.
    EXPECT_EQ(out.Join(), "START;C;;;2026/01/02;;;;");
    s.windDirection = "SW";  // a direction without a strength is kept
    s.courseNumber = "7";
    StartDialogState::Save(out, s);
    // A pair with only its second half set keeps the comma: ",7" and ",SW".
    EXPECT_EQ(out.Join(), "START;C;;;2026/01/02;,7;,SW;;");
}

TEST(StartDialog, ChecksFleetsAndCourseLength)
{
    StartDialogState s;
    // Missing fleets are refused with a beep on the fleets box.
    EXPECT_EQ(StartDialogState::Validate(s), Refuse(kStartFleets, "The Class letter(s) is required", true));
    s.fleets = "A";
    EXPECT_FALSE(StartDialogState::Validate(s));
    // Course length 50 passes, while 50.5 and -1 are refused on the course length box.
    s.courseLength = 50.5;
    EXPECT_EQ(StartDialogState::Validate(s)->field, kStartCourseLength);
    s.courseLength = -1;
    EXPECT_EQ(StartDialogState::Validate(s)->field, kStartCourseLength);
    s.courseLength = 50;
    EXPECT_FALSE(StartDialogState::Validate(s));
}

TEST(StartDialog, DivisionsBoxFollowsTheEventType)
{
    CWendaxDoc event;
    EXPECT_FALSE(StartDialogState::Load(SRecord(), event, {}).divisionsEnabled);
    // Event type 64 in slot 0 enables the divisions box; the default type leaves it disabled.
    event.control[0].eventType = 64;
    EXPECT_TRUE(StartDialogState::Load(SRecord(), event, {}).divisionsEnabled);
}

// One change dialog case: registered id and fleets, today's sail and skipper, the expected refusal
// with its beep (field -1 accepts), and the text Warning returns.
struct ChangeCase {
    const char* name;
    const char* id;
    const char* fleets;
    const char* sail;
    const char* skipper;
    int field;  // -1 accepted
    const char* message;
    bool beep;
    const char* warning;
};

class ChangeChecks : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeChecks, RefuseOrWarn)
{
    const ChangeCase& c = GetParam();
    CWendaxDoc event;
    AddRaceFixtureBoats(event);
    ChangeDialogState s;
    s.boat.id = c.id;
    s.boat.fleets = c.fleets;
    s.todaysSail = c.sail;
    s.todaysSkipper = c.skipper;
    // Validate and Warning are separate: a sail registered in another fleet only warns, while one
    // registered in the boat's own fleet is also refused with a beep.
    DialogCheck check = ChangeDialogState::Validate(s, event.registrations);
    if (c.field < 0) EXPECT_FALSE(check);
    else EXPECT_EQ(check, Refuse(c.field, c.message, c.beep));
    EXPECT_EQ(ChangeDialogState::Warning(s, event.registrations), c.warning);
}

// A blank sail counts as no change. Sails are trimmed, so " 30 " finds 30, and fleets are compared
// ignoring case, so "b" matches B. The warning lists every fleet holding the sail, each followed
// by a blank.
INSTANTIATE_TEST_SUITE_P(Change, ChangeChecks,
                         ::testing::Values(ChangeCase{"EmptyId", "", "A", "12", "", kChangeRegisteredId,
                                                      "The Registered Sail Number is required", false, ""},
                                           ChangeCase{"NoChange", "10", "A", " ", "", kChangeSail,
                                                      "At least one change must be entered", false, ""},
                                           ChangeCase{"SkipperOnly", "10", "A", "", "Zed", -1, "", false, ""},
                                           ChangeCase{"SailFree", "10", "A", "77", "", -1, "", false, ""},
                                           ChangeCase{"SailTakenInFleet", "10", "b", "20", "", kChangeSail,
                                                      "20 Already registered in class B", true,
                                                      "Warning Sail 20 is registered in class B "},
                                           ChangeCase{"SailTakenElsewhere", "10", "A", "20", "", -1, "", false,
                                                      "Warning Sail 20 is registered in class B "},
                                           ChangeCase{"TwoFleetsWarned", "10", "C", " 30 ", "", -1, "", false,
                                                      "Warning Sail 30 is registered in class A B "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeDialog, LoadsSavesAndAcceptsWithTheWarning)
{
    CWendaxDoc event;
    AddRaceFixtureBoats(event);
    SRtable ids;
    event.ResetRegistrations();
    while (SRecord* r = event.NextActiveRegistration(true)) ids.Add(r);
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);

    // CHANGE fields are fleets, today's sail, registered id, skipper and comment, so 12 is the
    // sail and 10 the id.
    ChangeDialogState s = ChangeDialogState::Load(SRecord("CHANGE;A;12;10;Zed;new sail;"));
    EXPECT_EQ(s.boat.id, "10");
    EXPECT_EQ(s.todaysSail, "12");
    s.todaysSail = "  20 ";
    DialogCheck problem;
    // The sail taken in class B only warns, so OK shows a warning message and still ends Ok; Save
    // writes the trimmed 20.
    EXPECT_EQ(ChangeOk(s, ids, event.registrations, &problem), DialogEnd::Ok);
    EXPECT_TRUE(prompter.Saw("Warning Sail 20 is registered in class B "));
    EXPECT_EQ(prompter.messages.back().icon, MsgIcon::Warning);
    SRecord out;
    ChangeDialogState::Save(out, s);
    EXPECT_EQ(out.Join(), "CHANGE;A;20;10;Zed;new sail;");

    prompter.Answer(MsgAnswer::Retry);
    s.boat.id = "nobody";
    EXPECT_EQ(ChangeOk(s, ids, event.registrations, &problem), DialogEnd::Stay);
    EXPECT_EQ(problem->field, kChangeRegisteredId);
    // START gets no result of its own here: it is an unknown id, and Abort cancels.
    s.boat.id = "START";  // no start result in the change dialog
    prompter.Answer(MsgAnswer::Abort);
    EXPECT_EQ(ChangeOk(s, ids, event.registrations, &problem), DialogEnd::Cancel);
}

TEST(RacePropertiesDialog, LoadsAndSavesTheTitleRecord)
{
    CRaceDoc race;
    // Loading before any save gives an empty title. Save fills race.title and cuts title 2 from 80
    // to 60 characters in field 1.
    EXPECT_EQ(RacePropertiesState::Load(race.title.get()).title1, "");
    RacePropertiesState s;
    s.title1 = "Race one";
    s.title2 = std::string(80, 'x');
    s.raceName = "R1";
    s.comment = "calm";
    RacePropertiesState::Save(race.title, s);
    ASSERT_TRUE(race.title);
    EXPECT_EQ(race.title->GetStr(1).size(), 60u);
    RacePropertiesState back = RacePropertiesState::Load(race.title.get());
    EXPECT_EQ(back.title1, "Race one");
    EXPECT_EQ(back.raceName, "R1");
    EXPECT_EQ(back.comment, "calm");
}

TEST(RecordDialogs, PastedSeparatorsAndLineBreaksCannotBreakTheRaceFile)
{
    CWendaxDoc event;
    // The text holds ';', '"', ',' and a CR LF. Saved, written as race text and read back, the
    // separators survive, and the line break reads as two blanks, one per character.
    const std::string nasty = "a;b\"c,d\r\ne";
    FinishDialogState f;
    f.boat.id = nasty;
    f.boat.fleets = "A";
    f.comment = nasty;
    ChangeDialogState c;
    c.boat.id = "10";
    c.boat.fleets = "A";
    c.todaysSkipper = nasty;
    c.comment = "\"" + nasty;
    CRaceDoc race;
    auto* finish = new SRecord;
    FinishDialogState::Save(*finish, f);
    race.AddRecord(finish);
    auto* change = new SRecord;
    ChangeDialogState::Save(*change, c);
    // AddChange puts the change ahead of the finish added first, so the change is record 0 and the
    // finish record 1, both before and after reading back.
    race.AddChange(change);

    CRaceDoc back;
    std::istringstream in(race.WriteText());
    back.Read(in, true);
    ASSERT_EQ(back.GetCount(), 2);
    const std::string blanked = "a;b\"c,d  e";  // a line break reads back as a blank
    EXPECT_EQ(back.GetRecord(1)->GetStr(0), blanked);
    EXPECT_EQ(back.GetRecord(1)->GetStr(4), blanked);
    EXPECT_EQ(back.GetRecord(0)->GetStr(4), blanked);
    EXPECT_EQ(back.GetRecord(0)->GetStr(5), "\"" + blanked);
    EXPECT_EQ(*back.GetRecord(1), *race.GetRecord(1));
}

}  // namespace

TEST(BoatIdCompletion, CompletesOnlyAnUnambiguousPrefix)
{
    SRtable table;
    SRecord regs[] = {SRecord("101;;A;"), SRecord("102;;A;"), SRecord("10;;A;"), SRecord("GBR 7,usa 9;;B;"),
                      SRecord("2001;;C;")};
    for (SRecord& r : regs) table.Add(&r);
    const std::vector<std::string> ids = CompletionIds(table);
    // Alternate ids after a comma become entries of their own, and the list is in sorted order.
    EXPECT_EQ(ids, (std::vector<std::string>{"10", "101", "102", "2001", "GBR 7", "usa 9"}));
    // CompleteId ignores case and returns an id only when the prefix picks out one: "2" gives 2001
    // and "gb" gives GBR 7. "1", "3" and the empty prefix give nothing.
    EXPECT_EQ(CompleteId(ids, "1"), "");   // 10, 101 and 102
    EXPECT_EQ(CompleteId(ids, "10"), "");  // an id itself, though 101 begins with it
    EXPECT_EQ(CompleteId(ids, "2"), "2001");
    EXPECT_EQ(CompleteId(ids, "gb"), "GBR 7");
    EXPECT_EQ(CompleteId(ids, "US"), "usa 9");
    EXPECT_EQ(CompleteId(ids, "3"), "");
    EXPECT_EQ(CompleteId(ids, ""), "");
    table.Clear();
}
