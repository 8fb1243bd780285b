// The registration editor, manager, find, sort order, CSV mapping and import dialogs,
// driven offscreen through scripted states.
#include "../core/event/EntryListCsv.h"
#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "platform/FileDialog.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "registration/BoatRegDialog.h"
#include "registration/CsvMapDialog.h"
#include "registration/FindDialog.h"
#include "registration/RegImportDialog.h"
#include "registration/RegManagerDialog.h"
#include "registration/RegSortKeyDialog.h"

#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

// Exercises the registration dialogs offscreen on an event read from kEvent: four boats in three
// fleets, report groups for fleet A, clubs, user data fields and a Portsmouth table. The fixture
// reads the event as if from reg.evt in a temporary folder and installs DialogScript, FileDialog
// and a RecordingPrompter for each test. Dialogs are filled and read through state structures:
// Fill writes a state into the widgets, Collect reads it back, and queued states answer the
// dialogs that commands open. The tests then check the records, the per-slot registration counts,
// and the messages the prompter saw.
const char* const kEvent =
    "ConTrol;Options;;0;T3;;;X.T.TTTTTTT.... TBTTBT..T...;0;\r\n"
    "ConTrol;Title;A;Laser;;laser;;\r\n"
    "ConTrol;Group;A;Junior;Master;\r\n"
    "ConTrol;Title;B;Portsmouth;;py;;\r\n"
    "ConTrol;Options;B;16;T1;;2,1;\r\n"
    "ConTrol;Title;C;Keel;;keel;;\r\n"
    "ConTrol;FromList;;Lakeside YC;Harbor SC;\r\n"
    "ConTrol;UserData;;Paid,B1,F,Paid;Shirt,I4,,size;Colour,R3,TFF,Red,White,Blue;;;Entry;\r\n"
    "ConTrol;PortsMouth;;LA;Laser;91.1,92.5,91.5,90.6,89.9;\r\n"
    "USA 101;Blue;A,Junior;Ann;Lakeside YC;;12 Road<br>Town;555;ann@x.org;T,M,TFF;;\r\n"
    "102;Red;B;Bob;Harbor SC;Laser,,LA;\r\n"
    "103;Green;C;Cy;Harbor SC;\r\n"
    "104;Gold;A;Di;Lakeside YC;\r\n";

// Saves a picture of the dialog when WENDAX_SHOTS names a folder.
void Shot(QWidget& w, const char* name)
{
    // Writes a picture only when the variable is set. Unlike the race entry pictures, the widget
    // is not shown first and a failed save is not checked.
    if (const char* dir = std::getenv("WENDAX_SHOTS")) {
        w.adjustSize();
        w.grab().save(QString("%1/%2.png").arg(dir, name));
    }
}

class RegistrationDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(kEvent);
        // The path is only the name the document is given. The text itself comes from the string
        // stream.
        doc.Read(in, FromQ(dir.filePath("reg.evt")));
        DialogScript::Clear();
        DialogScript::SetScripted(true);
        FileDialog::Clear();
    }
    void TearDown() override
    {
        DialogScript::Clear();
        FileDialog::Clear();
    }

    // Writes text into the temporary folder and returns that file's full path as a std::string.
    std::string Write(const QString& name, const std::string& text)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.data(), static_cast<qint64>(text.size()));
        return FromQ(dir.filePath(name));
    }

    // The registration count kept for one slot, which add, edit and delete must keep in step.
    int Count(int fleet) const { return doc.control[fleet].regCount; }

    QTemporaryDir dir;
    CWendaxDoc doc;
    RecordingPrompter prompter;
    // Installs the recording prompter for the test's lifetime. Members are destroyed in reverse
    // order, so this scope ends before the prompter it refers to.
    ScopedPrompter scope{prompter};
};

}  // namespace

TEST_F(RegistrationDialogsTest, EditorShowsTheEventsPagesAndRoundTripsItsState)
{
    BoatRegDialog sheet(doc, nullptr);
    sheet.LoadFrom(doc.registrations.GetRecord(0));
    QTabWidget* tabs = sheet.Tabs();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3), "Entry");
    BoatRegState shown = sheet.Collect();
    EXPECT_EQ(shown.title, "Edit USA 101 in Fleet A Skipper Ann");
    EXPECT_EQ(shown.group, "Junior");
    // The "<br>" stored in the record appears in the state as a CRLF line break.
    EXPECT_EQ(shown.address, "12 Road\r\nTown");
    EXPECT_EQ(shown.user[2], "TFF");
    sheet.Fill(shown);
    // Filling a collected state and collecting it again gives the same state.
    EXPECT_EQ(sheet.Collect(), shown);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        Shot(sheet, ("editor-page" + std::to_string(i + 1)).c_str());
    }
}

TEST_F(RegistrationDialogsTest, EditorRefusalKeepsItOpenAndOkSavesTheRecord)
{
    // A copy of 104's record, for SaveInto to write into once the dialog is accepted.
    SRecord reg = *doc.registrations.GetRecord(3);
    BoatRegDialog sheet(doc, nullptr);
    sheet.LoadFrom(doc.registrations.GetRecord(3));
    QueueState<BoatRegState>([](BoatRegState& s) { s.sailNum = "usa 101"; });
    // "usa 101" is refused as a duplicate of USA 101 despite the case difference. The dialog stays
    // open, the script is then empty, and so the run ends Rejected.
    EXPECT_EQ(DialogScript::Run(sheet), QDialog::Rejected);
    EXPECT_TRUE(prompter.Saw("usa 101 is Already registered in class A"));
    QueueState<BoatRegState>([](BoatRegState& s) {
        s.sailNum = "105";
        s.user[1] = "XL";
        s.user[2] = "FFT";
    });
    ASSERT_EQ(DialogScript::Run(sheet), QDialog::Accepted);
    sheet.SaveInto(reg);
    EXPECT_EQ(reg.GetStr(0), "105");
    // Field 9 joins the user values with commas: the first value unchanged, then XL and FFT from
    // the state, then two empty ones.
    EXPECT_EQ(reg.GetStr(9), "F,XL,FFT,,");
}

TEST_F(RegistrationDialogsTest, ManagerAddsFindsSortsAndDeletesWithCountsKept)
{
    RegManagerDialog manager(doc, 0, nullptr);
    EXPECT_EQ(manager.windowTitle(), "Manage Registration - Fleets ABC");
    EXPECT_EQ(manager.PositionText(), "3 of 4 ");
    EXPECT_EQ(manager.RowText(0, 0), "103");
    Shot(manager, "manager");

    // Add Boats: two boats, then Cancel ends the series.
    QueueState<BoatRegState>([](BoatRegState& s) {
        s.sailNum = "201";
        s.fleets = "B";
        s.skipper = "Eve";
    });
    QueueState<BoatRegState>([](BoatRegState& s) {
        s.sailNum = "202";
        s.fleets = "A";
        s.skipper = "Fay";
    });
    // A queued answer with no changes and false cancels the third editor, which ends the series.
    QueueState<BoatRegState>(std::function<void(BoatRegState&)>(), false);
    manager.AddBoats();
    EXPECT_EQ(doc.registrations.GetCount(), 6);
    // Fleet A goes from 2 boats to 3 with 202, and fleet B from 1 to 2 with 201.
    EXPECT_EQ(Count(1), 3);
    EXPECT_EQ(Count(2), 2);
    EXPECT_EQ(manager.PositionText(), "6 of 6 ");

    // Edit the middle row into another fleet.
    manager.Model().SetPosition(0);
    manager.Refresh();
    QueueState<BoatRegState>([](BoatRegState& s) {
        s.fleets = "C";
        s.group = "";
    });
    manager.EditRow(0);
    EXPECT_EQ(doc.registrations.GetRecord(0)->GetStr(2), "C");
    // Record 0 moves from fleet A to C, so A drops from 3 to 2 and C rises from 1 to 2.
    EXPECT_EQ(Count(1), 2);
    EXPECT_EQ(Count(3), 2);

    // Find a skipper, then Next runs off the end.
    QueueState<RegFindState>([](RegFindState& s) {
        s.pattern = "Fay";
        s.mode = 2;
    });
    manager.FindCommand();
    // The search for Fay lands on her boat 202, and row 0 shows the current record.
    EXPECT_EQ(manager.RowText(0, 0), "202");
    EXPECT_TRUE(manager.FoundMarkerShown());
    manager.NextCommand();
    EXPECT_TRUE(prompter.Saw("Search patern not found"));

    // Sort asks for the order once (Skipper decreasing, then sail number).
    QueueState<RegSortKeyState>([](RegSortKeyState& s) {
        s.choice = 0;
        s.key[0] = 4;
        s.decreasing[0] = true;
        s.key[1] = 1;
    });
    manager.SortCommand();
    // The stored sort type for this two-key order. The second SortCommand reuses it, which is why
    // no state is queued for it.
    EXPECT_EQ(doc.regSortType, 0xC100);
    EXPECT_EQ(doc.registrations.GetRecord(0)->GetStr(3), "Fay");
    EXPECT_EQ(DialogScript::Pending(), 0);
    manager.SortCommand();  // no dialog the second time

    // Delete the middle row after confirming.
    prompter.Answer(MsgAnswer::Ok);
    // The sail number is taken before the delete, so the check below can prove that record is
    // gone.
    const std::string gone = FromQ(manager.RowText(0, 0));
    manager.DeleteCommand();
    EXPECT_EQ(doc.registrations.GetCount(), 5);
    for (const SRecord* r : doc.registrations) EXPECT_NE(r->GetStr(0), gone);
    // The three slot counts still add up to the 5 records left.
    EXPECT_EQ(Count(1) + Count(2) + Count(3), 5);
}

TEST_F(RegistrationDialogsTest, ImportOfAnEntryListMapsLoadsAllAndEditsTheRefused)
{
    const std::string csv = Write("entries.csv", EntryListCsv());
    FileDialog::SetNextFileNames({PathToQ(csv)});
    // The mapping dialog: columns A to G as the entry form has them.
    DialogScript::Queue([](QDialog& d) {
        auto& mapping = dynamic_cast<CsvMapDialog&>(d);
        Shot(mapping, "csv-mapping");
        CsvMapState s = mapping.Collect();
        EXPECT_TRUE(s.header[0]);  // Crew and Email name fields: line 1 is a header
        const char* names[] = {"sailNum", "boatName", "regFleet", "skipperName", "crewName", "From", "eMail"};
        // Maps columns A to G, in order, to the named fields.
        for (int i = 0; i < 7; ++i) s.map[i] = CsvColumnMap::FindName(names[i]);
        mapping.Fill(s);
        mapping.accept();
    });
    const int before = doc.registrations.GetCount();
    DialogScript::Queue([&](QDialog& d) {
        auto& import = dynamic_cast<RegImportDialog&>(d);
        EXPECT_EQ(import.PositionText(), "1 of 119 ");  // fleet D dropped
        Shot(import, "import");
        import.LoadAll();
        // LoadAll leaves only the refused boat in the list.
        EXPECT_EQ(import.PositionText(), "1 of 1 ");
        EXPECT_EQ(import.RowText(0, 0), "USA 101");
        // The refused boat gets another sail number in the editor.
        QueueState<BoatRegState>([](BoatRegState& s) { s.sailNum = "GBR 2020"; });
        import.EditRow(0);
        // Once the refused boat is saved under its new number, the import list is empty.
        EXPECT_EQ(import.PositionText(), "0 of 0 ");
        d.accept();
    });
    EXPECT_TRUE(ImportRegistrationCommand(doc, nullptr));
    ASSERT_FALSE(prompter.messages.empty());
    // 118 boats are loaded at once and the edited one is added later, so the event gains 118 + 1 =
    // 119.
    EXPECT_NE(prompter.Texts()[0].find("118 boats added, 1 refused:"), std::string::npos);
    EXPECT_NE(prompter.Texts()[0].find("USA 101 is Already registered in class A"), std::string::npos);
    EXPECT_EQ(doc.registrations.GetCount(), before + 119);
    EXPECT_EQ(DialogScript::Pending(), 0);
}

TEST_F(RegistrationDialogsTest, CsvMappingScrollsOverTheColumnsAndKeepsEachChoice)
{
    CsvColumnMap map;
    // A header and one row of four columns. Only sailNum is a known field name.
    map.ReadHead("sailNum,x,y,z\r\n1,2,3,4\r\n");
    CsvMapDialog dialog(map, nullptr);
    CsvMapState s = dialog.Collect();
    // Column 0 maps to the index FindName gives sailNum, which is 1.
    EXPECT_EQ(s.map[0], 1);
    s.column = 2;
    s.map[2] = CsvColumnMap::FindName("skipperName");
    dialog.Fill(s);
    // FindName gives 5 for skipperName, and both the choice for column C and the shown column
    // survive Fill and Collect.
    EXPECT_EQ(dialog.Collect().map[2], 5);
    EXPECT_EQ(dialog.Collect().column, 2);
    Shot(dialog, "csv-mapping-column-c");
}
