/*
 * Tests the mail commands against a document, with a hand-off that records each message instead of
 * sending it. The fixture installs the hand-off in SetUp and restores the previous one in
 * TearDown. It builds fleets that differ in whether they are defined and whether they have
 * reports, plus report pages and registrations with and without addresses. The draft test runs
 * without the fixture and checks that a file named after the fleet's base is written beside the
 * event.
 */
#include "TempDir.h"
#include "event/CWendaxDoc.h"
#include "platform/MailMessage.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"
#include "reports/ReportMail.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

// One delivered message, copied out of the IMapi so it can be checked after Deliver returns.
struct Sent {
    std::string subject, text;
    Strings attachments, recipients;
    unsigned flags;
};

class CollectingHandOff : public MailHandOff {
public:
    // Records the subject, text, attachment paths, recipient names and flags, and reports Success
    // so that senders go on to the next fleet.
    MailResult Deliver(const IMapi& m, unsigned flags) override
    {
        Sent s{m.Subject(), m.Text(), {}, {}, flags};
        for (const auto& a : m.Attachments()) s.attachments.push_back(a.path);
        for (const auto& r : m.Recipients()) s.recipients.push_back(r.name);
        sent.push_back(s);
        return MailResult::Success;
    }
    std::vector<Sent> sent;
};

// An event with fleets A (reports), B (defined, no reports), C (reports) and D (reports
// flag but not defined), and the pages of a run.
class FleetReportMail : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous hand-off is kept so that TearDown can restore it for the other tests.
        previous = SetMailHandOff(&handOff);
        doc.SetPathName("/regatta/spring.evt");
        doc.control[0].title = std::make_unique<SRecord>("Spring Series;Lake Club;spring");
        Define(1, "Lasers;;LAS", kSlotHasReports);
        Define(2, "Finns;;FINN", 0);
        Define(3, "Optis;Green fleet;OPTI", kSlotHasReports);
        // Fleet D has the reports flag and a page, STAR.htm, but is not defined, so no command
        // offers it.
        doc.control[4].flags = kSlotHasReports;
        doc.control[4].title = std::make_unique<SRecord>("Stars;;STAR");
        for (const char* p : {"/regatta/LAS.htm", "/regatta/OPTI.htm", "/regatta/LAS_02.htm", "/regatta/STAR.htm"})
            doc.reportPages.Add(p);
        doc.reportIndex = 3;
        doc.registrations.Add(new SRecord("1;Wind;A;Ann;;;;;ann@example.org"));
        doc.registrations.Add(new SRecord("2;Gust;C;Bob;;;;;bob@example.org"));
        // Boat 3 has no address, so fleet C's mail reaches only Bob.
        doc.registrations.Add(new SRecord("3;Calm;c;Cy"));
    }
    void TearDown() override { SetMailHandOff(previous); }
    void Define(int f, const char* title, uint32_t extra)
    {
        doc.control[f].flags = kSlotDefined | extra;
        doc.control[f].title = std::make_unique<SRecord>(title);
    }

    CWendaxDoc doc;
    CollectingHandOff handOff;
    MailHandOff* previous = nullptr;
};

TEST_F(FleetReportMail, IsOfferedForTheDefinedFleetsWithReports)
{
    // A: defined with reports. B: lacks the reports flag. C: defined with reports. D: not defined.
    EXPECT_EQ(reportmail::FleetsWithReports(doc), "AC");
}

TEST_F(FleetReportMail, AllFleetsGiveOneMailEachInLetterOrder)
{
    // Returns the number of mails sent. Fleets A and C each get one, in letter order.
    EXPECT_EQ(reportmail::SendAllFleetReports(doc), 2);
    ASSERT_EQ(handOff.sent.size(), 2u);
    EXPECT_EQ(handOff.sent[0].subject, "Wendax - Race Score Report");
    EXPECT_EQ(handOff.sent[0].text, "Spring Series\nLake Club\nLasers\n\nFleet Score Report(s) Attached");
    // Both LAS pages are attached in their page-list order. STAR.htm is not attached.
    EXPECT_EQ(handOff.sent[0].attachments, (Strings{"/regatta/LAS.htm", "/regatta/LAS_02.htm"}));
    EXPECT_EQ(handOff.sent[0].recipients, Strings{"ann@example.org"});
    // The mail is handed over with the dialog and logon flags.
    EXPECT_EQ(handOff.sent[0].flags, kMapiDialog | kMapiLogonUi);
    EXPECT_EQ(handOff.sent[1].text, "Spring Series\nLake Club\nOptis\nGreen fleet\n\nFleet Score Report(s) Attached");
    EXPECT_EQ(handOff.sent[1].attachments, Strings{"/regatta/OPTI.htm"});
    EXPECT_EQ(handOff.sent[1].recipients, Strings{"bob@example.org"});
}

TEST_F(FleetReportMail, AFleetWithoutPagesSendsNothing)
{
    // Finns is defined but has no pages, so it returns false and nothing is handed off.
    EXPECT_FALSE(reportmail::SendFleetReport(doc, 2));
    EXPECT_TRUE(handOff.sent.empty());
}

TEST_F(FleetReportMail, ThePageMailCarriesThePageShown)
{
    EXPECT_TRUE(reportmail::SendPageReport(doc, "/regatta/OPTI.htm"));
    ASSERT_EQ(handOff.sent.size(), 1u);
    EXPECT_EQ(handOff.sent[0].subject, "Wendax report");
    EXPECT_EQ(handOff.sent[0].text, "Spring Series\nLake Club\nReport attached\n");
    EXPECT_EQ(handOff.sent[0].attachments, Strings{"/regatta/OPTI.htm"});
    // The page mail has no recipients.
    EXPECT_TRUE(handOff.sent[0].recipients.empty());
}

TEST(FleetReportDraft, IsWrittenBesideTheEvent)
{
    namespace fs = std::filesystem;
    std::string dir = MakeTestFolder("wendax-draft");
    fs::create_directory(dir + "/pages");
    std::string page = dir + "/pages/LAS.htm";
    ASSERT_TRUE(WriteFileAtomically(page, "<html></html>"));
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    CWendaxDoc doc;
    doc.SetPathName(dir + "/spring.evt");
    doc.control[1].flags = kSlotDefined | kSlotHasReports;
    doc.control[1].title = std::make_unique<SRecord>("Lasers;;LAS");
    doc.reportPages.Add(page);
    // No hand-off is installed here. The result is a draft named from the base "LAS", placed in
    // the event's folder rather than the page's.
    EXPECT_TRUE(reportmail::SendFleetReport(doc, 1));
    EXPECT_TRUE(FileExists(dir + "/LAS.eml"));
    fs::remove_all(dir);
}

}  // namespace
