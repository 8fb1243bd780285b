// The Fleet List Manager through the event window's command, the fleet selection
// dialog in its state form, and the User Defined Data page with the registration
// editor it feeds.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "event/FleetListEdit.h"
#include "event/OptionFlags.h"
#include "eventwindow/TriStateButton.h"
#include "registration/BoatRegDialog.h"
#include "setup/controlUsrField.h"
#include "setup/fleetListMan.h"
#include "setup/fleetListSet.h"
#include "setup/select_fleet.h"
#include "setup/userDef.h"
#include "setup/userDefSet.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdlib>

namespace {

// Saves a picture of the widget when WENDAX_SHOTS names a folder.
void Shot(QWidget& w, const char* name)
{
    // Screenshots are taken only when the variable is set. adjustSize first gives the widget its
    // size hint, so the picture shows the whole dialog.
    if (const char* dir = std::getenv("WENDAX_SHOTS")) {
        w.adjustSize();
        w.grab().save(QString("%1/%2.png").arg(dir, name));
    }
}

// Builds a page with only a name and letters, and every other field left at its default.
FleetListEdit::Page List(const char* name, const char* letters)
{
    FleetListEdit::Page p;
    p.name = name;
    p.letters = letters;
    return p;
}

class FleetLists : public EventWindowFixture {
protected:
    void SetUp() override
    {
        // The modified flag is cleared after the base setup, so a test can tell whether the
        // command itself changed the event.
        EventWindowFixture::SetUp();
        doc->SetModified(false);
    }

    // Runs "Fleet List Manager" with `step` answering the dialog.
    void RunManager(std::function<void(fleetListMan&)> step)
    {
        // A dynamic_cast to a reference throws if the dialog opened is not the manager, which
        // fails the test instead of scripting the wrong window.
        DialogScript::Queue([step](QDialog& d) { step(dynamic_cast<fleetListMan&>(d)); });
        view->OnCommand(Cmd::FleetListManager);
        // No pending answer means the command really ran the manager.
        EXPECT_EQ(DialogScript::Pending(), 0);
    }

    // A widget counts as shown only if it is not hidden itself and no parent up to the dialog
    // hides it, which works while the dialog is not on screen.
    static bool Shown(const QWidget* w, const QWidget& dialog) { return !w->isHidden() && w->isVisibleTo(&dialog); }
};

}  // namespace

TEST_F(FleetLists, ManagerAddsAndDeletesListsAndTheWindowRebuildsItsButtons)
{
    RunManager([](fleetListMan& m) {
        FleetListEdit::State s = m.Collect();
        EXPECT_EQ(s.available, " A B C");
        ASSERT_EQ(s.pages.size(), 2u);
        EXPECT_EQ(m.Sheet()->tabText(0), "1 Dinghies");
        EXPECT_EQ(m.Sheet()->tabText(1), "2 Keel");
        EXPECT_FALSE(Shown(m.NoListLabel(), m));
        EXPECT_TRUE(Shown(m.DeleteButton(), m));

        // The new page goes to index 2, after the fixture's "Dinghies" and "Keel".
        m.AddList();  // an empty page in front, captioned "0 "
        EXPECT_EQ(m.Sheet()->count(), 3);
        EXPECT_EQ(m.Sheet()->currentIndex(), 2);
        EXPECT_EQ(m.Sheet()->tabText(2), "0 ");
        Shot(m, "fleet-list-manager");
        s = m.Collect();
        s.pages[2] = List("All", "A-B=C");
        s.pages[2].exclusive = true;
        s.pages[2].format = FleetListEdit::DoubleCol;
        // Active page 0 is the page that DeleteList removes, so "Dinghies" goes and "Keel" and
        // "All" remain, in that order.
        s.active = 0;
        m.Fill(s);
        m.DeleteList();  // "Dinghies" goes
        m.accept();
    });
    // The joined text holds the remaining pages in their new order, so the window rebuilds with
    // one list button for "All" and none after it.
    EXPECT_EQ(doc->fleetLists.Join(), "Keel,T1,C,;All,T2,A-B=C,;");
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(view->ListButton(1));
    EXPECT_EQ(view->ListButton(1)->text(), "All");
    EXPECT_FALSE(view->ListButton(2));

    // Cancel changes nothing.
    RunManager([](fleetListMan& m) {
        // Two deletions empty the sheet: the no-list text is shown and the Delete button is
        // hidden. Reject then leaves the lists as they were.
        m.DeleteList();
        m.DeleteList();
        EXPECT_TRUE(Shown(m.NoListLabel(), m));
        EXPECT_FALSE(Shown(m.DeleteButton(), m));
        m.reject();
    });
    EXPECT_EQ(doc->fleetLists.Join(), "Keel,T1,C,;All,T2,A-B=C,;");
}

TEST_F(FleetLists, EightListsHideAddListUntilOneIsDeleted)
{
    // Eight lists are the number at which Add List is hidden. One deletion shows it again, and the
    // next add hides it.
    doc->fleetLists.Parse("L1,F1,A;L2,F1,A;L3,F1,A;L4,F1,A;L5,F1,B;L6,F1,B;L7,F1,C;L8,F1,C");
    RunManager([](fleetListMan& m) {
        EXPECT_EQ(m.Sheet()->count(), 8);
        EXPECT_FALSE(Shown(m.AddButton(), m));
        m.DeleteList();
        EXPECT_TRUE(Shown(m.AddButton(), m));
        m.AddList();
        EXPECT_FALSE(Shown(m.AddButton(), m));
        m.reject();
    });
    // An event without lists starts with the "No Fleet List Defined" text; Add List makes the sheet.
    doc->fleetLists.RemoveAll();
    RunManager([](fleetListMan& m) {
        EXPECT_TRUE(Shown(m.NoListLabel(), m));
        EXPECT_FALSE(Shown(m.Sheet(), m));
        m.AddList();
        EXPECT_FALSE(Shown(m.NoListLabel(), m));
        EXPECT_TRUE(Shown(m.Sheet(), m));
        EXPECT_TRUE(Shown(m.DeleteButton(), m));
        m.reject();
    });
}

TEST_F(FleetLists, ListNamingAnUndefinedFleetIsRefusedAndTheManagerStaysOpen)
{
    RunManager([this](fleetListMan& m) {
        FleetListEdit::State s = m.Collect();
        // Z is not among the available fleets, so the page is refused and accept leaves the dialog
        // open on page 1.
        s.pages[1].letters = "CZ";
        s.active = 1;
        m.Fill(s);
        m.accept();
        EXPECT_NE(m.result(), QDialog::Accepted);
        EXPECT_TRUE(Prompter().Saw("The Classes in the list must be selected from the list of available fleets"));
        EXPECT_EQ(m.Sheet()->currentIndex(), 1);
        // Leaving the refused page for another is refused alike.
        Prompter().Clear();
        // Changing the tab is refused too, and the current index stays on the bad page.
        m.Sheet()->setCurrentIndex(0);
        EXPECT_EQ(m.Sheet()->currentIndex(), 1);
        EXPECT_TRUE(Prompter().Saw("The Classes in the list must be selected from the list of available fleets"));
        s.pages[1].letters = "C";
        m.Fill(s);
        m.accept();
        EXPECT_EQ(m.result(), QDialog::Accepted);
    });
    // The list ends up as it started, because the fixed letters were "C" again.
    EXPECT_EQ(doc->fleetLists.Join(), "Dinghies,F0,AB,;Keel,T1,C,;");
}

TEST_F(FleetLists, FleetSelectionIsScriptedByItsState)
{
    // Only A and C offered: b is refused, then c is taken.
    std::string avail = EmptyFleetAvailability();
    // Only A in slot 1 and C in slot 3 are marked available. Fill then Collect must give the same
    // availability back.
    SetFleetAvailable(avail, 1, 'A');
    SetFleetAvailable(avail, 3, 'C');
    select_fleet dlg;
    dlg.Fill(FleetChoice::Offer(avail));
    EXPECT_EQ(dlg.Collect().availability, avail);
    DialogScript::Queue([this](QDialog& d) {
        auto& s = dynamic_cast<select_fleet&>(d);
        FleetChoice::State state = s.Collect();
        // Lower-case b is refused as a letter not offered. The following lower-case c is accepted
        // and read back as 'C'.
        state.letter = "b";
        s.Fill(state);
        s.accept();
        EXPECT_TRUE(Prompter().Saw("The Class must be selected from the list of available fleets"));
        EXPECT_NE(s.result(), QDialog::Accepted);
        state.letter = "c";
        s.Fill(state);
        s.accept();
    });
    ASSERT_EQ(DialogScript::Run(dlg), QDialog::Accepted);
    EXPECT_EQ(FleetChoice::ChosenLetter(dlg.Result()), 'C');
    Shot(dlg, "select-fleet");

    // The all box counts only when the caller offers it.
    QueueState<FleetChoice::State>([](FleetChoice::State& s) {
        s.letter.clear();
        s.all = true;
    });
    dlg.SetAllAvailable(false);
    ASSERT_EQ(DialogScript::Run(dlg), QDialog::Accepted);
    EXPECT_TRUE(dlg.Result().all);
}

TEST_F(FleetLists, UserDefinedPageFeedsTheRegistrationEditor)
{
    // The option flag is set before Load so that the page is built with its user-defined tabs.
    doc->SetOptionFlag(EventOption::UserDefinedData, 'T');
    controlUsrField page;
    page.Load(*doc, 0);
    EXPECT_EQ(page.Caption(), "User Defined Data");
    EXPECT_EQ(page.Sheet()->count(), 5);
    EXPECT_EQ(page.Sheet()->tabText(2), "** (3)");

    UserFieldEdit::State s = page.Current();
    s.tabName = "Extras";
    s.pages[0].name = "Colour";
    s.pages[0].kind = UserFieldEdit::Radio;
    s.pages[0].size = 3;
    s.pages[0].control = "Red,White,Blue";
    s.pages[1].name = "Crew";
    s.pages[1].kind = UserFieldEdit::Number;
    // 8 is outside the 1 to 6 range of a number field, so Leave is refused with the range message.
    s.pages[1].size = 8;  // out of range for a number
    page.SetState(s);
    Shot(page, "user-defined-data");
    EXPECT_FALSE(page.Leave());
    EXPECT_TRUE(Prompter().Saw("Please enter an integer between 1 and 6."));
    EXPECT_EQ(page.Sheet()->currentIndex(), 1);  // the refused definition is shown

    s.pages[1].size = 0;  // becomes 1
    page.SetState(s);
    ASSERT_TRUE(page.Leave());
    page.Save(*doc, 0);
    EXPECT_EQ(doc->userFields[1].size, 1);
    // The tab name is kept as the first string of userDataRest, and the registration editor reads
    // it back.
    EXPECT_EQ(doc->userDataRest.GetStr(0), "Extras");

    // The editor is built after Save, so its last tab is "Extras", with one radio button for each
    // comma-separated choice.
    BoatRegDialog editor(*doc, nullptr);
    QTabWidget* tabs = editor.Tabs();
    ASSERT_EQ(tabs->tabText(tabs->count() - 1), "Extras");
    QStringList radios;
    for (QRadioButton* b : tabs->widget(tabs->count() - 1)->findChildren<QRadioButton*>()) radios << b->text();
    EXPECT_EQ(radios, (QStringList{"Red", "White", "Blue"}));
}
