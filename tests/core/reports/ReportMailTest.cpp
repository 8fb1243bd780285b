/*
 * Tests the mail helpers that work without a document. They compose a page mail, build the fleet
 * text from the event and fleet title records, and pick a fleet's pages by file name and its
 * addresses by fleet letter. ComposeFleetMail combines these, and the tests check when it sends to
 * one To recipient, to all as Bcc, to no one, or composes nothing. Paths and Names flatten an
 * IMapi so its attachments and recipients can be compared as string lists.
 */
#include "platform/MailMessage.h"
#include "records/SRecord.h"
#include "records/SRtable.h"
#include "reports/ReportMail.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// The attachment paths in the order they were added.
Strings Paths(const IMapi& mail)
{
    Strings out;
    for (const auto& a : mail.Attachments()) out.push_back(a.path);
    return out;
}

Strings Names(const IMapi& mail)
{
    Strings out;
    for (const auto& r : mail.Recipients()) out.push_back(r.name);
    return out;
}

TEST(ReportMail, PageMailCarriesTheEventTitlesAndThePageShown)
{
    // Only the first two title fields reach the text, so "Thanks" is left out.
    SRecord title("Spring Series;Lake Club;spring;Thanks");
    IMapi mail;
    reportmail::ComposePageMail(mail, &title, "/regatta/spring_ix.htm");
    EXPECT_EQ(mail.Subject(), "Wendax report");
    EXPECT_EQ(mail.Text(), "Spring Series\nLake Club\nReport attached\n");
    EXPECT_EQ(Paths(mail), Strings{"/regatta/spring_ix.htm"});
    EXPECT_TRUE(mail.Recipients().empty());

    IMapi untitled;
    reportmail::ComposePageMail(untitled, nullptr, "/regatta/x.htm");
    // Without a title record, the two title lines stay, empty.
    EXPECT_EQ(untitled.Text(), "\n\nReport attached\n");
}

struct TextCase {
    const char* event;
    const char* fleet;
    const char* text;
};

class FleetMailText : public ::testing::TestWithParam<TextCase> {};

// Empty title fields are dropped, but the blank line before the closing sentence always stays,
// even when every field is empty.
TEST_P(FleetMailText, LeavesOutEmptyTitleLines)
{
    SRecord event(GetParam().event);
    SRecord fleet(GetParam().fleet);
    EXPECT_EQ(reportmail::FleetMailText(&event, &fleet), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, FleetMailText,
    ::testing::Values(TextCase{"Spring;Lake Club;spring", "Lasers;Full rig;LAS",
                               "Spring\nLake Club\nLasers\nFull rig\n\nFleet Score Report(s) Attached"},
                      TextCase{"Spring;;spring", ";Full rig;LAS", "Spring\nFull rig\n\nFleet Score Report(s) Attached"},
                      TextCase{"", "", "\nFleet Score Report(s) Attached"}));

TEST(ReportMail, FleetMailTextWithoutTitleRecords)
{
    EXPECT_EQ(reportmail::FleetMailText(nullptr, nullptr), "\nFleet Score Report(s) Attached");
}

class FleetPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* p : {"/regatta/LAS.htm", "/regatta/LAS_01.htm", "/regatta/LAS_S02.htm", "/regatta/LASR.htm",
                              "/regatta/OPTI.htm", "/regatta/spring_ix.htm", "/regatta/tmprpt.htm"})
            pages.Add(p);
    }
    SRecord pages;
};

// Base "LAS" takes LAS.htm, the LAS_ pages and LASR.htm, in page-list order. Base "LASR" does not
// take the shorter LAS pages.
TEST_F(FleetPages, AreThePagesNamedFromTheFleetsBaseIncludingALongerBase)
{
    EXPECT_EQ(reportmail::FleetAttachments(pages, "LAS"),
              (Strings{"/regatta/LAS.htm", "/regatta/LAS_01.htm", "/regatta/LAS_S02.htm", "/regatta/LASR.htm"}));
    EXPECT_EQ(reportmail::FleetAttachments(pages, "LASR"), Strings{"/regatta/LASR.htm"});
    EXPECT_EQ(reportmail::FleetAttachments(pages, "OPTI"), Strings{"/regatta/OPTI.htm"});
    EXPECT_TRUE(reportmail::FleetAttachments(pages, "FINN").empty());
}

TEST_F(FleetPages, DependOnTheFileNameNotOnTheFolders)
{
    SRecord elsewhere;
    elsewhere.Add("/home/LASER_regattas/spring_ix.htm");
    elsewhere.Add("/home/LASER_regattas/LAS_01.htm");
    elsewhere.Add("LAS.htm");  // no folder at all
    // Only the file name is matched. The "LASER_" folder does not make spring_ix.htm a fleet page,
    // and the bare "LAS.htm" with no folder is not taken.
    EXPECT_EQ(reportmail::FleetAttachments(elsewhere, "LAS"), Strings{"/home/LASER_regattas/LAS_01.htm"});
}

TEST_F(FleetPages, AreFoundUnderTheNameTheReportWriterGaveThem)
{
    SRecord written;
    written.Add("/regatta/J_24.htm");
    written.Add("/regatta/J_24_03.htm");
    written.Add("/regatta/J.htm");
    // The base "J/24" finds the pages written as "J_24", but not J.htm.
    EXPECT_EQ(reportmail::FleetAttachments(written, "J/24"), (Strings{"/regatta/J_24.htm", "/regatta/J_24_03.htm"}));
}

// An empty base matches no page.
TEST_F(FleetPages, OfAFleetWithoutBaseAreNone) { EXPECT_TRUE(reportmail::FleetAttachments(pages, "").empty()); }

class FleetRegistrations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every boat has field 2. A boat counts for a letter that appears, in either case, before
        // the comma. Flo's "a" after the comma does not count for A, and Bob has no address.
        for (const char* line : {"101;Wind;A;Ann;;;;;ann@example.org", "102;Gust;A,Blue;Bob",
                                 "103;Calm;B;Cy;;;;;cy@example.org", "104;Puff;bA;Di;;;;;di@example.org",
                                 "105;Lull;Ba;Ed;;;;;ed@example.org", "106;Breeze;C,a;Flo;;;;;flo@example.org"})
            regs.Add(new SRecord(line));
    }
    // The table is emptied before it goes out of scope, as the tests with their own tables also
    // do.
    void TearDown() override { regs.RemoveAll(); }
    SRtable regs;
};

TEST_F(FleetRegistrations, GiveTheAddressesOfTheFleetsBoatsExtraOnesIncluded)
{
    EXPECT_EQ(reportmail::FleetRecipients(regs, 'A'), (Strings{"ann@example.org", "di@example.org", "ed@example.org"}));
    EXPECT_EQ(reportmail::FleetRecipients(regs, 'B'), (Strings{"cy@example.org", "di@example.org", "ed@example.org"}));
    EXPECT_TRUE(reportmail::FleetRecipients(regs, 'Z').empty());
}

TEST_F(FleetRegistrations, FleetMailTakesPagesAndRecipientsTogether)
{
    SRecord pages;
    pages.Add("/regatta/LAS.htm");
    pages.Add("/regatta/OPTI.htm");
    pages.Add("/regatta/LAS_03.htm");
    SRecord event("Spring;;spring");
    SRecord fleet("Lasers;;LAS");
    IMapi mail;
    // The event's empty second title field is dropped, and OPTI.htm is left out.
    ASSERT_TRUE(reportmail::ComposeFleetMail(mail, &event, &fleet, pages, regs, 'A'));
    EXPECT_EQ(mail.Subject(), "Wendax - Race Score Report");
    EXPECT_EQ(mail.Text(), "Spring\nLasers\n\nFleet Score Report(s) Attached");
    EXPECT_EQ(Paths(mail), (Strings{"/regatta/LAS.htm", "/regatta/LAS_03.htm"}));
    EXPECT_EQ(Names(mail), (Strings{"ann@example.org", "di@example.org", "ed@example.org"}));
    // Competitors never see each other's addresses.
    for (const auto& r : mail.Recipients()) EXPECT_EQ(r.recipClass, kMailBcc);
}

TEST_F(FleetRegistrations, OneBoatAloneIsThePrimaryRecipientOfItsFleetMail)
{
    SRtable one;
    one.Add(new SRecord("101;Gale;A;Ann;;;;;ann@example.org"));
    SRecord pages;
    pages.Add("/regatta/LAS.htm");
    SRecord fleet("Lasers;;LAS");
    IMapi mail;
    // A single address goes as the To recipient instead of Bcc.
    EXPECT_TRUE(reportmail::ComposeFleetMail(mail, nullptr, &fleet, pages, one, 'A'));
    EXPECT_EQ(mail.Recipients().size(), 1u);
    for (const auto& r : mail.Recipients()) EXPECT_EQ(r.recipClass, kMailTo);
    one.RemoveAll();
}

TEST_F(FleetRegistrations, FleetWithoutAddressesGetsAMailWithoutRecipients)
{
    SRtable none;
    none.Add(new SRecord("102;Gust;A;Bob"));
    SRecord pages;
    pages.Add("/regatta/LAS.htm");
    SRecord fleet("Lasers;;LAS");
    IMapi mail;
    // A fleet with pages but no addresses still gets a mail, with the page attached.
    EXPECT_TRUE(reportmail::ComposeFleetMail(mail, nullptr, &fleet, pages, none, 'A'));
    EXPECT_TRUE(mail.Recipients().empty());
    EXPECT_EQ(Paths(mail).size(), 1u);
    none.RemoveAll();
}

TEST_F(FleetRegistrations, FleetWithoutPagesGetsNoMail)
{
    SRecord pages;
    pages.Add("/regatta/OPTI.htm");
    SRecord fleet("Lasers;;LAS");
    IMapi mail;
    // With no page for the fleet, it returns false and leaves the mail empty.
    EXPECT_FALSE(reportmail::ComposeFleetMail(mail, nullptr, &fleet, pages, regs, 'A'));
    EXPECT_TRUE(mail.Subject().empty());
    EXPECT_TRUE(mail.Recipients().empty());
}

}  // namespace
