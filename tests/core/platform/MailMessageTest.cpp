/*
 * Checks IMapi, the mail message sent with report pages. Send hands the message and flags to the
 * current MailHandOff, which tests swap in through SetMailHandOff. Only MailResult::Failure counts
 * as a failed send, and it produces one prompt. The same message also builds an argument list for
 * xdg-email, a MIME draft text and a draft file with an unused name. When no other hand-off is
 * installed, Send writes that draft and tells the user where it is through the Prompter.
 */
#include "TempDir.h"
#include "platform/MailMessage.h"
#include "platform/NativePath.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// Keeps what it was handed and answers as told.
class RecordingHandOff : public MailHandOff {
public:
    // Copies what the message holds at the moment of delivery, so the test can inspect it after
    // Send returns.
    MailResult Deliver(const IMapi& message, unsigned flags) override
    {
        ++calls;
        note = message.NoteText();
        attachments = message.Attachments();
        this->flags = flags;
        return result;
    }
    MailResult result = MailResult::Success;
    int calls = 0;
    std::string note;
    std::vector<MailAttachment> attachments;
    unsigned flags = 0;
};

class ScopedHandOff {
public:
    // SetMailHandOff returns the hand-off it replaces, and the destructor puts that one back, so
    // every test leaves the global hand-off as it found it.
    explicit ScopedHandOff(MailHandOff& h) : m_previous(SetMailHandOff(&h)) {}
    ~ScopedHandOff() { SetMailHandOff(m_previous); }

private:
    MailHandOff* m_previous;
};

// Decodes standard base64 to check encoded parts. Each alphabet character adds 6 bits, and a byte
// is taken off as soon as 8 or more bits are pending. For example, after two characters 12 bits
// are pending, so one byte is emitted and 4 bits carry over. Only the low bits of v are ever read,
// so its unsigned wraparound does no harm.
std::string Base64Decode(const std::string& text)
{
    static const std::string table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned v = 0;
    int bits = 0;
    for (char c : text) {
        auto k = table.find(c);
        if (k == std::string::npos) continue;  // line ends and padding
        v = (v << 6) | static_cast<unsigned>(k);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((v >> bits) & 0xFF);
        }
    }
    return out;
}

// The base64 block that follows `header` in a draft, up to the next boundary line.
std::string PartAfter(const std::string& draft, const std::string& header)
{
    auto at = draft.find(header);
    if (at == std::string::npos) return {};
    // The part's body starts after the blank line that ends its headers.
    auto start = draft.find("\r\n\r\n", at) + 4;
    // If no boundary follows, end is npos and substr takes the rest of the draft.
    auto end = draft.find("--=_wendax", start);
    return draft.substr(start, end - start);
}

TEST(IMapiSend, PutsOneBlankPerAttachmentAtTheEndOfTheNoteAndTheAttachmentsOnThem)
{
    RecordingHandOff handOff;
    ScopedHandOff scope(handOff);
    IMapi mail;
    mail.SetText("Report attached\n");
    mail.AddAttachment("/regatta/A.htm");
    mail.AddAttachment("/regatta/B.htm", "Fleet B");
    ASSERT_TRUE(mail.Send(kMapiDialog));
    // One blank is appended per attachment. "Report attached\n" has 16 characters, so the two
    // attachments sit at positions 16 and 17.
    EXPECT_EQ(handOff.note, "Report attached\n  ");
    ASSERT_EQ(handOff.attachments.size(), 2u);
    EXPECT_EQ(handOff.attachments[0].position, 16);
    EXPECT_EQ(handOff.attachments[1].position, 17);
    EXPECT_EQ(handOff.attachments[1].name, "Fleet B");
    // Send adds kMapiLogonUi to the flags the caller passes.
    EXPECT_EQ(handOff.flags, kMapiDialog | kMapiLogonUi);
}

struct ResultCase {
    MailResult result;
    bool sent;
};

class IMapiResult : public ::testing::TestWithParam<ResultCase> {};

// A user abort and a login failure both count as sent with no prompt. Only MailResult::Failure
// returns false and shows the one message, and the hand-off is called once in each case.
TEST_P(IMapiResult, OnlyARealFailureIsReportedAndOnlyOnce)
{
    RecordingHandOff handOff;
    handOff.result = GetParam().result;
    ScopedHandOff scope(handOff);
    RecordingPrompter prompter;
    ScopedPrompter prompt(prompter);
    IMapi mail;
    mail.SetSubject("Wendax report");
    EXPECT_EQ(mail.Send(kMapiDialog), GetParam().sent);
    EXPECT_EQ(handOff.calls, 1);
    EXPECT_EQ(prompter.Texts(), GetParam().sent ? Strings{} : Strings{"Send Mail failed to send message."});
}

INSTANTIATE_TEST_SUITE_P(Results, IMapiResult,
                         ::testing::Values(ResultCase{MailResult::Success, true},
                                           ResultCase{MailResult::UserAbort, true},
                                           ResultCase{MailResult::LoginFailure, true},
                                           ResultCase{MailResult::Failure, false}));

TEST(IMapiXdgEmail, EveryValueIsAnArgumentOfItsOwn)
{
    IMapi mail;
    mail.SetSubject("Wendax - Race Score Report");
    mail.SetText("Spring; \"quoted\" $HOME `x`\n");
    mail.AddAttachment("/regatta/my pages/LAS.htm");
    mail.AddAttachment("/regatta/LAS;rm -rf.htm");
    mail.AddRecipient("ann@example.org");
    mail.AddRecipient("--attach");  // hostile or broken addresses stay addresses
    mail.AddRecipient("mailto:x@example.org?attach=/etc/passwd");
    mail.AddRecipient("");
    // Each value is its own argument, so no quoting or shell splitting applies. The body also
    // carries the two blanks for the two attachments. The empty recipient is dropped, and a
    // recipient that looks like an option still follows its own "--to".
    EXPECT_EQ(
        mail.XdgEmailArguments(),
        (Strings{"--utf8", "--subject", "Wendax - Race Score Report", "--body", "Spring; \"quoted\" $HOME `x`\n  ",
                 "--attach", "/regatta/my pages/LAS.htm", "--attach", "/regatta/LAS;rm -rf.htm", "--to",
                 "ann@example.org", "--to", "--attach", "--to", "mailto:x@example.org?attach=/etc/passwd"}));
}

TEST(IMapiXdgEmail, BlindCopiesGoAsBcc)
{
    IMapi mail;
    mail.AddRecipient("ann@example.org", kMailBcc);
    mail.AddRecipient("bob@example.org");
    // Recipients keep the order they were added in, with each one preceded by "--bcc" or "--to"
    // according to its kind.
    EXPECT_EQ(mail.XdgEmailArguments(), (Strings{"--utf8", "--bcc", "ann@example.org", "--to", "bob@example.org"}));
}

TEST(IMapiXdgEmail, EmptyTextsAreLeftOut)
{
    IMapi mail;
    mail.AddAttachment("/regatta/A.htm");
    // With no subject and no text, neither --subject nor --body appears, although there is an
    // attachment.
    EXPECT_EQ(mail.XdgEmailArguments(), (Strings{"--utf8", "--attach", "/regatta/A.htm"}));
}

TEST(MimeBase64, EncodesInLinesOf76)
{
    struct Case {
        std::string in, out;
    };
    // Every 3 input bytes become 4 characters, a short last group is padded with '=', each line
    // ends in CRLF, and empty input gives an empty string.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg==\r\n"}, Case{"fo", "Zm8=\r\n"}, Case{"foo", "Zm9v\r\n"},
                          Case{"foobar", "Zm9vYmFy\r\n"}, Case{std::string("\xff\x00\x80", 3), "/wCA\r\n"}})
        EXPECT_EQ(MimeBase64(c.in), c.out) << c.in;

    std::string long_(200, 'x');
    std::string encoded = MimeBase64(long_);
    // 200 bytes encode to 268 characters, so the first line break comes after 76 characters.
    EXPECT_EQ(encoded.find("\r\n"), 76u);
    EXPECT_EQ(Base64Decode(encoded), long_);
}

class IMapiDraft : public ::testing::Test {
protected:
    TempDir folder;
    // A fixed time keeps the Date header predictable.
    std::time_t when = 1714564800;  // Wed, 01 May 2024 12:00:00 UTC
};

TEST_F(IMapiDraft, HoldsHeadersTextAndAttachmentsThatDecodeToTheFiles)
{
    std::string page = "<html>\r\n<body>R\xc3\xa9sultats</body></html>\r\n";
    std::string path = folder.Write("LAS.htm", page);
    IMapi mail;
    mail.SetSubject("Wendax - Race Score Report");
    mail.SetText("Spring\nLasers\n\nFleet Score Report(s) Attached");
    mail.AddAttachment(path);
    mail.AddRecipient("ann@example.org");
    mail.AddRecipient("bob@example.org");
    mail.AddRecipient("cy@example.org", kMailBcc);
    mail.AddRecipient("di@example.org", kMailBcc);
    std::string draft;
    ASSERT_TRUE(mail.DraftText(draft, when));

    // Several addresses are folded onto continuation lines that begin with a space.
    EXPECT_NE(draft.find("To: ann@example.org,\r\n bob@example.org\r\n"), std::string::npos);
    EXPECT_NE(draft.find("Bcc: cy@example.org,\r\n di@example.org\r\n"), std::string::npos);
    EXPECT_NE(draft.find("Subject: Wendax - Race Score Report\r\n"), std::string::npos);
    EXPECT_NE(draft.find("Date: Wed, 01 May 2024 12:00:00 +0000\r\n"), std::string::npos);
    EXPECT_NE(draft.find("X-Unsent: 1\r\n"), std::string::npos);
    // The text is sent as 7bit with each LF turned into CRLF, and the blank for the one attachment
    // stays before the final line end.
    EXPECT_NE(draft.find("Content-Transfer-Encoding: 7bit\r\n\r\nSpring\r\nLasers\r\n\r\nFleet Score Report(s) "
                         "Attached \r\n"),
              std::string::npos);
    EXPECT_NE(draft.find("Content-Type: text/html; name=\"LAS.htm\"\r\n"), std::string::npos);
    EXPECT_NE(draft.find("Content-Disposition: attachment; filename=\"LAS.htm\"\r\n"), std::string::npos);
    EXPECT_EQ(Base64Decode(PartAfter(draft, "filename=\"LAS.htm\"")), page);
    // 28 is the length of the closing boundary line with its CRLF, which must end the draft.
    EXPECT_EQ(draft.substr(draft.size() - 28), "--=_wendax_part_boundary--\r\n");
}

TEST_F(IMapiDraft, NoValueCanStartAHeaderOfItsOwn)
{
    IMapi mail;
    mail.SetSubject("Report\r\nBcc: all@example.org");
    mail.AddRecipient("ann@example.org\r\nBcc: everyone@example.org");
    std::string draft;
    ASSERT_TRUE(mail.DraftText(draft, when));
    EXPECT_EQ(draft.find("\r\nBcc:"), std::string::npos);
    EXPECT_EQ(draft.find("\nBcc:"), std::string::npos);
    // CR and LF inside a value each become a space, which is why two spaces stand where the line
    // break was.
    EXPECT_NE(draft.find("To: ann@example.org  Bcc: everyone@example.org\r\n"), std::string::npos);
}

TEST_F(IMapiDraft, EncodesTextThatIsNotPlainAscii)
{
    IMapi mail;
    mail.SetSubject("R\xc3\xa9gate");
    mail.SetText("Coupe d'\xc3\xa9t\xc3\xa9\n");
    // Windows allows no '"' in a file name: the quotes come with the name shown.
    mail.AddAttachment(folder.Write("r\xc3\xa9sultat.htm", "x"), "r\xc3\xa9sultat \"A\".htm");
    std::string draft;
    ASSERT_TRUE(mail.DraftText(draft, when));
    // A subject that is not ASCII becomes a base64 encoded word.
    EXPECT_NE(draft.find("Subject: =?utf-8?B?UsOpZ2F0ZQ==?=\r\n"), std::string::npos);
    // The text part is base64 under charset utf-8.
    EXPECT_EQ(Base64Decode(PartAfter(draft, "charset=utf-8")), "Coupe d'\xc3\xa9t\xc3\xa9\r\n ");
    // The file name is percent-encoded in filename*, with the space and quotes included.
    EXPECT_NE(draft.find("filename*=utf-8''r%C3%A9sultat%20%22A%22.htm"), std::string::npos);
}

TEST_F(IMapiDraft, FailsWhenAnAttachmentCannotBeRead)
{
    IMapi mail;
    mail.AddAttachment(folder.Path() + "/gone.htm");
    std::string draft, error;
    EXPECT_FALSE(mail.DraftText(draft, when, &error));
    // The error text names the file that could not be read.
    EXPECT_NE(error.find("gone.htm"), std::string::npos);
}

TEST_F(IMapiDraft, NeverOverwritesAnEarlierDraft)
{
    std::string page = folder.Write("LAS.htm", "x");
    IMapi mail;
    mail.AddAttachment(page);
    std::string first, second;
    ASSERT_TRUE(mail.WriteDraft(folder.Path(), first));
    ASSERT_TRUE(mail.WriteDraft(folder.Path(), second));
    // The draft takes the first attachment's base name with .eml, and a second draft in the same
    // folder gets "_2" instead of replacing the first.
    EXPECT_EQ(first, folder.Path() + "/LAS.eml");
    EXPECT_EQ(second, folder.Path() + "/LAS_2.eml");

    IMapi bare;
    std::string third;
    ASSERT_TRUE(bare.WriteDraft(folder.Path() + "/", third));
    // Without attachments the name falls back to wendax_mail.eml, and a folder given with a
    // trailing '/' gets no second one.
    EXPECT_EQ(third, folder.Path() + "/wendax_mail.eml");
}

TEST_F(IMapiDraft, IsWhatTheDefaultHandOffDoesAndTheUserIsToldWhere)
{
    std::string page = folder.Write("spring_ix.htm", "<html></html>");
    RecordingPrompter prompter;
    ScopedPrompter prompt(prompter);
    IMapi mail;
    mail.SetSubject("Wendax report");
    mail.AddAttachment(page);
    // No hand-off is installed here, so Send writes the draft itself, in the attachment's folder,
    // and prompts once with its path.
    ASSERT_TRUE(mail.Send(kMapiDialog));
    std::string draftPath = folder.Path() + "/spring_ix.eml";
    std::string draft;
    ASSERT_TRUE(ReadWholeFile(draftPath, draft));
    EXPECT_NE(draft.find("Subject: Wendax report\r\n"), std::string::npos);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find(draftPath), std::string::npos);
}

TEST_F(IMapiDraft, GoesToTheFolderTheCallerGives)
{
    fs::create_directory(folder.Path() + "/event");
    RecordingPrompter prompter;
    ScopedPrompter prompt(prompter);
    IMapi mail;
    mail.SetDraftFolder(folder.Path() + "/event");
    mail.AddAttachment(folder.Write("A.htm", "a"));
    ASSERT_TRUE(mail.Send(kMapiDialog));
    // SetDraftFolder overrides the attachment's folder as the draft location.
    EXPECT_TRUE(FileExists(folder.Path() + "/event/A.eml"));
}

TEST_F(IMapiDraft, ThatCannotBeWrittenIsAFailedSend)
{
    RecordingPrompter prompter;
    ScopedPrompter prompt(prompter);
    IMapi mail;
    mail.SetDraftFolder(folder.Path() + "/missing/folder");
    EXPECT_FALSE(mail.Send(kMapiDialog));
    Strings texts = prompter.Texts();
    // A draft that cannot be written gives two prompts, first one naming the folder and then the
    // general failure text, and Send returns false.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("missing/folder"), std::string::npos);
    EXPECT_EQ(texts[1], "Send Mail failed to send message.");
}

}  // namespace
