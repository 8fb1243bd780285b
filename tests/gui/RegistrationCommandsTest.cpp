// The event window's registration commands open the manager, the import and the sort
// order dialog on the window's event.
#include "AppFixture.h"
#include "app/CommandIds.h"
#include "registration/RegImportDialog.h"
#include "registration/RegManagerDialog.h"
#include "registration/RegSortKeyDialog.h"

namespace {

using RegistrationCommands = EventWindowFixture;

}  // namespace

// Checks that the event window's registration commands open their dialogs on that window's own
// event. It uses EventWindowFixture's doc and view, with each dialog answered through
// DialogScript. Edit opens the manager titled with the fleets it covers, import adds the rows of a
// chosen file, and sort stores the chosen order in the event.
TEST_F(RegistrationCommands, EditRegistrationOpensTheManagerOfTheActiveOrSelectedFleets)
{
    QString title;
    DialogScript::Queue([&](QDialog& d) {
        title = dynamic_cast<RegManagerDialog&>(d).windowTitle();
        d.accept();
    });
    view->OnCommand(Cmd::EditRegistration);
    EXPECT_EQ(title, "Manage Registration - Fleets ABC");

    // With slot 3 selected, the Sel form shows only that fleet: one boat, and a title with two
    // spaces before C.
    view->SetSelectedFleet(3);
    DialogScript::Queue([&](QDialog& d) {
        auto& manager = dynamic_cast<RegManagerDialog&>(d);
        title = manager.windowTitle();
        EXPECT_EQ(manager.Model().Count(), 1);
        d.accept();
    });
    view->OnCommand(Cmd::EditRegistrationSel);
    EXPECT_EQ(title, "Manage Registration - Fleet  C");
}

TEST_F(RegistrationCommands, ImportAndSortWorkOnTheWindowsEvent)
{
    // A header line and two rows, so the import adds exactly two boats.
    WriteFile("list.csv", "sailNum,regFleet,skipperName\r\n21,A,Ann\r\n22,B,Bob\r\n");
    FileDialog::SetNextFileNames({Path("list.csv")});
    DialogScript::Queue([](QDialog& d) { d.accept(); });  // the column mapping as found
    DialogScript::Queue([](QDialog& d) {
        dynamic_cast<RegImportDialog&>(d).LoadAll();
        d.accept();
    });
    const int before = doc->registrations.GetCount();
    view->OnCommand(Cmd::ImportRegistration);
    EXPECT_EQ(doc->registrations.GetCount(), before + 2);
    EXPECT_TRUE(doc->IsModified());

    // Choice 4 is stored unchanged as the event's sort type.
    QueueState<RegSortKeyState>([](RegSortKeyState& s) { s.choice = 4; });
    view->OnCommand(Cmd::SortRegistration);
    EXPECT_EQ(doc->regSortType, 4);
}
