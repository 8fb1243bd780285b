// Files that are not events, opened in the desktop program: a race file opens its race
// window on its event, a binary file is refused once, a long-lined file says so once and
// asks before it is saved, and a file read from another ending is saved through Save As.
#include "AppFixture.h"

#include "docview/CChildFrame.h"
#include "race/CRaceDoc.h"
#include "reports/ReportView.h"

#include <QFileInfo>

class OpenFilesTest : public AppFixture {};

TEST_F(OpenFilesTest, ARaceFileOpensItsRaceWindowOnTheEventOfTheSameBaseName)
{
    WriteFile("spring.evt", kTestEvent);
    WriteFile("spring.r03", "ConTrol;;Title;Third race;\r\nSTART;A;;\r\n11;A;100;\r\n");
    const QByteArray before = [&] {
        QFile f(Path("spring.r03"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Document* opened = app->OpenFile(Path("spring.r03"));
    ASSERT_TRUE(opened);
    auto* race = dynamic_cast<CRaceDoc*>(opened);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->raceNumber, 3);
    EXPECT_EQ(race->GetCount(), 2);
    EXPECT_EQ(app->Docs().Documents(CWendaxApp::kEventType).size(), 1u);
    EXPECT_EQ(app->Docs().Recent().Files(), QStringList{QFileInfo(Path("spring.evt")).absoluteFilePath()});
    // Saving the event leaves the race file as it was.
    auto* event = static_cast<CWendaxDoc*>(app->Docs().Documents(CWendaxApp::kEventType).front());
    ASSERT_TRUE(app->Docs().SaveDocument(*event));
    QFile f(Path("spring.r03"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(OpenFilesTest, ARaceFileWithoutItsEventOpensNothing)
{
    WriteFile("lonely.r02", "START;A;;\r\n");
    EXPECT_EQ(app->OpenFile(Path("lonely.r02")), nullptr);
    EXPECT_TRUE(app->Docs().Documents().empty());
    ASSERT_EQ(Prompter().messages.size(), 1u);
    EXPECT_NE(Prompter().messages[0].text.find("lonely.evt does not exist"), std::string::npos);
}

TEST_F(OpenFilesTest, ABinaryFileIsRefusedOnceAndStaysOutOfTheRecentList)
{
    QFile f(Path("photo.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0\x01;;\n", 15));
    f.close();
    EXPECT_EQ(app->OpenFile(Path("photo.jpg")), nullptr);
    ASSERT_EQ(Prompter().messages.size(), 1u);
    EXPECT_NE(Prompter().messages[0].text.find("photo.jpg"), std::string::npos);
    EXPECT_TRUE(app->Docs().Recent().Files().isEmpty());
    EXPECT_TRUE(app->Docs().Documents().empty());
}

TEST_F(OpenFilesTest, ARandomTextFileSaysLongLinesOnceAndIsSavedOnlyThroughSaveAs)
{
    // 300 KB of random printable text with some line ends and field separators: hundreds
    // of junk lines, many of them too long for the reader.
    QByteArray junk;
    uint32_t seed = 12345;
    for (int i = 0; i < 300 * 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t r = (seed >> 16) % 100;
        junk += r == 0 ? '\n' : static_cast<char>(' ' + (seed >> 8) % 95);
    }
    QFile f(Path("notes.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(junk);
    f.close();
    auto* doc = static_cast<CWendaxDoc*>(app->OpenFile(Path("notes.txt")));
    ASSERT_TRUE(doc);
    EXPECT_EQ(Prompter().messages.size(), 1u);
    EXPECT_TRUE(Prompter().Saw("Input line too long"));
    Prompter().Clear();

    // Save goes through Save As: the dialog is asked, the text file is never overwritten.
    Prompter().QueueAnswer(MsgAnswer::Yes);  // save the split lines anyway
    FileDialog::SetNextFileName(Path("notes.evt"));
    ASSERT_TRUE(app->Docs().SaveDocument(*doc));
    EXPECT_TRUE(QFileInfo::exists(Path("notes.evt")));
    QFile again(Path("notes.txt"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), junk);
    ASSERT_EQ(Prompter().messages.size(), 1u);
    EXPECT_NE(Prompter().messages[0].text.find("too long"), std::string::npos);
    EXPECT_EQ(Prompter().messages[0].buttons, MsgButtons::YesNo);
}

TEST_F(OpenFilesTest, ACommentOnlyTextFileStillOpensAsTheDefaultEvent)
{
    WriteFile("blank.txt", "# just a note\r\n\r\n# another\r\n");
    auto* doc = static_cast<CWendaxDoc*>(app->OpenFile(Path("blank.txt")));
    ASSERT_TRUE(doc);
    EXPECT_TRUE(Prompter().messages.empty());
    EXPECT_EQ(doc->registrations.GetCount(), 0);
}

TEST_F(OpenFilesTest, AReportPageOpensInAReportWindowAndAMissingOneSaysSo)
{
    WriteFile("keel.htm", "<html><body>Keelboats</body></html>\r\n");
    Document* opened = app->OpenFile(Path("keel.htm"));
    ASSERT_TRUE(opened);
    std::vector<CChildFrame*> frames = app->Docs().Frames(opened);
    ASSERT_EQ(frames.size(), 1u);
    auto* view = qobject_cast<ReportView*>(frames.front()->View());
    ASSERT_TRUE(view);
    const QString page = QFileInfo(Path("keel.htm")).absoluteFilePath();
    EXPECT_EQ(frames.front()->windowTitle(), "Wendax Report @ " + page);
    // A page is no event: no event window, nothing in the recent list, nothing to save.
    EXPECT_TRUE(app->Docs().Documents(CWendaxApp::kEventType).empty());
    EXPECT_TRUE(app->Docs().Recent().Files().isEmpty());
    EXPECT_TRUE(app->Docs().CloseDocument(*opened));
    EXPECT_TRUE(Prompter().messages.empty());

    EXPECT_EQ(app->OpenFile(Path("gone.htm")), nullptr);
    ASSERT_EQ(Prompter().messages.size(), 1u);
    EXPECT_NE(Prompter().messages[0].text.find("gone.htm does not exist"), std::string::npos);
}
