// Pictures of the race entry window and its dialogs, for looking at them as a user
// would: written only when WENDAX_SHOTS names a folder.
#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "raceentry/CRaceView.h"
#include "raceentry/ChangeDialog.h"
#include "raceentry/CheckinDialog.h"
#include "registration/FindDialog.h"
#include "raceentry/FinishDialog.h"
#include "raceentry/RacePropertiesDialog.h"
#include "raceentry/StartDialog.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// Writes PNG pictures of the race entry window and its change, start, finish, check-in, properties
// and find dialogs into the folder named by WENDAX_SHOTS; the test is skipped when that variable
// is empty. The test builds an event with three active slots and four registrations, and a race
// with a change, two starts, finishes and a control record. The window is opened on that race, and
// each dialog is filled from a state loaded from a race record or given directly. Shot then lays
// the widget out, shows it, lets pending events run, grabs and saves it, and hides it.
void Shot(QWidget& w, const QString& name)
{
    w.adjustSize();
    w.show();
    // Lets the queued show and layout events run before the widget is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QDir(qEnvironmentVariable("WENDAX_SHOTS")).filePath(name + ".png")));
    w.hide();
}

TEST(RaceEntryShots, WindowAndDialogs)
{
    if (qEnvironmentVariableIsEmpty("WENDAX_SHOTS")) GTEST_SKIP() << "WENDAX_SHOTS not set";
    CWendaxDoc event;
    // Both flags are OR-ed in, so other bits already set on slots 1 to 3 stay.
    for (int f = 1; f <= 3; ++f) event.control[f].flags |= kSlotDefined | kSlotActive;
    event.control[2].title = std::make_unique<SRecord>("Toppers;");
    for (const char* text : {"10,GBR 10;Alpha;A;Ann;", "11;Bravo;A;Bob;", "20;Charlie;B;Cy;", "21;Delta;B;Di;"})
        event.registrations.Add(new SRecord(text));
    CRaceDoc race;
    race.raceNumber = 4;
    race.AddChange(new SRecord("CHANGE;B;22;21;Dee;;"));
    race.AddRecord(new SRecord("START;A;2;R4;2026/06/01,36000;3.5,C7;4,NE;;"));
    race.AddRecord(new SRecord("10;A;37812;;;"));
    race.AddRecord(new SRecord("11;A;37830;DSQ,=3;protest;"));
    race.AddRecord(new SRecord("START;B;2;R4;2026/06/01,36360;;;;"));
    race.AddRecord(new SRecord("20;B;;DNF;;"));
    race.AddRecord(new SRecord("ConTrol;B;PortsMouth;20,1100;"));
    CRaceView view(&race, event);
    view.OnInitialUpdate();
    view.Model().MoveTo(3);
    view.OnUpdate(0);
    view.resize(view.sizeHint());
    Shot(view, "race-entry-window");

    // The finish and change dialogs take the boat ids from the view's model, so their boat choices
    // match the boats of this race.
    FinishDialog finish(view.Model().BoatIds());
    finish.Fill(FinishDialogState::Load(*race.GetRecord(3), event));
    Shot(finish, "finish-dialog");
    StartDialog start;
    // The current day is passed in, so the loaded state does not depend on the clock.
    start.Fill(StartDialogState::Load(*race.GetRecord(1), event, {2026, 6, 1}));
    Shot(start, "start-dialog");
    ChangeDialog change(view.Model().BoatIds(), event.registrations);
    change.Fill(ChangeDialogState::Load(*race.GetRecord(0)));
    Shot(change, "change-dialog");
    CheckinDialog checkin;
    race.checkIn[2] = std::make_unique<SRecord>("22;");
    checkin.Fill(CheckinDialogState::Load(event, race, 2));
    Shot(checkin, "checkin-dialog");
    RacePropertiesDialog properties;
    properties.Fill({"Race four", "Evening series", "R4", "Light air"});
    Shot(properties, "race-properties-dialog");
    FindDialog find;
    find.Fill({"GBR 10", 0, false});
    Shot(find, "find-dialog");
}

}  // namespace
