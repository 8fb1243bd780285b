// The Windows mail hand-off: the draft .eml goes to the system's opener as a path,
// and without an opener the draft stays for the user.
#include "TempDir.h"
#include "platform/MailMessage.h"
#include "platform/Prompter.h"
#include "platform/ShellMailHandOff.h"

#include <gtest/gtest.h>

namespace {

struct ShellCase {
    const char* name;
    bool opens;
};

class ShellMailHandOffTest : public ::testing::TestWithParam<ShellCase> {};

}  // namespace

TEST_P(ShellMailHandOffTest, OpensTheDraftOrLeavesItForTheUser)
{
    TempDir dir;
    std::string page = dir.Write("LAS.htm", "<html></html>");
    std::vector<std::string> opened;
    ShellMailHandOff handOff([&](const std::string& path) {
        opened.push_back(path);
        return GetParam().opens;
    });
    // The previous hand-off is restored after Send, because this one captures locals of the test.
    MailHandOff* previous = SetMailHandOff(&handOff);
    RecordingPrompter prompter;
    ScopedPrompter prompt(prompter);
    IMapi mail;
    // Shell command characters in the subject and recipient change nothing: the opener still gets
    // only the draft's path, and the subject is written as it stands.
    mail.SetSubject("Results; del *.*");
    mail.AddRecipient("ann@example.org\" & calc");
    mail.AddAttachment(page);
    EXPECT_TRUE(mail.Send(kMapiDialog));
    SetMailHandOff(previous);

    // The draft takes the attachment's name with .eml, in the same folder.
    const std::string draft = dir.File("LAS.eml");
    ASSERT_EQ(opened, std::vector<std::string>{draft});
    std::string text = ReadAll(draft);
    EXPECT_NE(text.find("X-Unsent: 1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Subject: Results; del *.*\r\n"), std::string::npos);
    if (GetParam().opens) {
        EXPECT_TRUE(prompter.messages.empty());
    } else {
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].text.find(draft), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Opener, ShellMailHandOffTest,
                         ::testing::Values(ShellCase{"opened", true}, ShellCase{"none", false}),
                         [](const auto& info) { return std::string(info.param.name); });
