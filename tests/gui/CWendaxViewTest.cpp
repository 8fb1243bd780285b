// The event window: what it draws, its buttons, its context menu and its keys.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "eventwindow/EventLayout.h"
#include "eventwindow/TriStateButton.h"
#include "docview/CChildFrame.h"
#include "event/FleetActivation.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace EventLayout;

namespace {

using EventView = EventWindowFixture;

}  // namespace

TEST_F(EventView, DrawsAButtonPerListAndPerFleetWithFlags)
{
    // List 0 is Dinghies and list 1 is Keel.
    EXPECT_EQ(view->ListOrder(), (std::vector<int>{0, 1}));
    // Slots 1, 2 and 3 hold A, B and C, and slot 5 holds E. Slot 4 has neither a definition nor a
    // boat, so it gets no button.
    EXPECT_EQ(view->FleetOrder(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(view->ListButton(0)->text(), "Dinghies");
    // List rows are 34 pixels apart: 80 and 114. Fleet rows follow at 148, narrower and one pixel
    // further left.
    EXPECT_EQ(view->ListButton(0)->geometry(), QRect(5, 80, 150, 27));
    EXPECT_EQ(view->ListButton(1)->geometry(), QRect(5, 114, 150, 27));
    EXPECT_EQ(view->FleetButton(1)->text(), "A - laser");
    EXPECT_EQ(view->FleetButton(1)->geometry(), QRect(4, 148, 110, 27));
    // E has a boat but is not defined: a disabled button, off.
    ASSERT_TRUE(view->FleetButton(5));
    EXPECT_FALSE(view->FleetButton(5)->isEnabled());
    EXPECT_EQ(view->FleetButton(5)->text(), "E - ");
    EXPECT_EQ(view->FleetButton(5)->State(), ButtonState::Off);
    EXPECT_EQ(view->FleetButton(4), nullptr);
    EXPECT_EQ(doc->ActiveFleets(), "ABC");
}

TEST_F(EventView, FleetTextsAndCounts)
{
    // The two title fields are joined with " / ", and the first stands alone when the second is
    // empty, as for Topper.
    EXPECT_EQ(FleetTitleText(doc->control[1]), "Laser Standard / One design");
    EXPECT_EQ(FleetTitleText(doc->control[2]), "Topper");
    // From the boats in kTestEvent: A counts 11 (A) and 12 (Ab) first, giving 2 + 0. B appears
    // only as the second letter of 12, giving 0 + 1. E counts 14, giving 1 + 0.
    EXPECT_EQ(FleetCountText(doc->control[1]), "2 + 0 Entries");
    EXPECT_EQ(FleetCountText(doc->control[2]), "0 + 1 Entries");
    EXPECT_EQ(FleetCountText(doc->control[5]), "1 + 0 Entries");
}

TEST_F(EventView, RaceRowsFollowTheRaceStatus)
{
    // Races 1 and 2 exist; 3 is available; nothing beyond.
    EXPECT_EQ(view->RaceOrder(), (std::vector<int>{1, 2, 3}));
    // Race 1's title comes from the ControL line of spring.r01.
    EXPECT_EQ(RaceRowText(doc->raceStatus[1], true), "First race");
    // A race without title shows its file time even with titles switched on.
    EXPECT_EQ(RaceRowText(doc->raceStatus[2], true), RaceRowText(doc->raceStatus[2], false));
    EXPECT_FALSE(RaceRowText(doc->raceStatus[2], true).empty());
    // Race 3 is offered but has no file, so its row has no text.
    EXPECT_EQ(RaceRowText(doc->raceStatus[3], true), "");
}

// Each case pairs a race state, its status bits and the colour switch with the expected colour.
// With colours off, the last case expects black despite its bits.
TEST(EventLayout, RaceColoursByExistenceAndStatusBits)
{
    struct Case {
        uint8_t state, bits;
        bool colours;
        Rgb expected;
    } cases[] = {
        {0x1, 0x7, true, {160, 160, 160}}, {0x5, 0x0, true, {0, 200, 0}}, {0x5, 0x1, true, {0, 0, 0}},
        {0x5, 0x3, true, {200, 50, 0}},    {0x5, 0x5, true, {200, 0, 0}}, {0x5, 0x4, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        RaceStatus rs;
        rs.state = c.state;
        rs.statusBits = c.bits;
        // The state and bits are streamed as int, because uint8_t would print as characters; this
        // names the failing case.
        EXPECT_EQ(RaceRowColour(rs, c.colours), c.expected) << int(c.state) << ' ' << int(c.bits);
    }
}

TEST_F(EventView, FleetButtonTogglesTheFleet)
{
    // Slot 2 is B. Turning it off leaves Dinghies with A on and B off, which is Mixed.
    view->FleetButton(2)->click();
    EXPECT_EQ(doc->ActiveFleets(), "AC");
    EXPECT_EQ(view->FleetButton(2)->State(), ButtonState::Off);
    EXPECT_EQ(view->ListButton(0)->State(), ButtonState::Mixed);
    view->FleetButton(2)->click();
    EXPECT_EQ(doc->ActiveFleets(), "ABC");
    EXPECT_EQ(view->ListButton(0)->State(), ButtonState::On);
}

TEST_F(EventView, ListButtonsAreThreeStateAndExclusiveListsStandAlone)
{
    view->FleetButton(2)->click();  // only A of the Dinghies is active
    ASSERT_EQ(view->ListButton(0)->State(), ButtonState::Mixed);
    view->ListButton(0)->click();  // mixed: activates A and B, C stays (not exclusive)
    EXPECT_EQ(doc->ActiveFleets(), "ABC");
    view->ListButton(0)->click();  // on: deactivates its members
    EXPECT_EQ(doc->ActiveFleets(), "C");
    EXPECT_EQ(view->ListButton(0)->State(), ButtonState::Off);
    // This click turns Dinghies back on, giving ABC before the Keel clicks.
    view->ListButton(0)->click();
    view->ListButton(1)->click();  // Keel is on: off
    EXPECT_EQ(doc->ActiveFleets(), "AB");
    view->ListButton(1)->click();  // exclusive: every other fleet goes off first
    EXPECT_EQ(doc->ActiveFleets(), "C");
    EXPECT_EQ(view->ListButton(1)->State(), ButtonState::On);
    EXPECT_EQ(view->ListButton(0)->State(), ButtonState::Off);
}

TEST_F(EventView, EveryOpenEventHearsOfActivation)
{
    // The spy records the hint of every update the document sends to it.
    struct Spy : DocumentObserver {
        std::vector<int> hints;
        void OnDocumentUpdate(Document*, int hint) override { hints.push_back(hint); }
    } spy;
    doc->AddObserver(&spy);
    view->FleetButton(1)->click();
    doc->RemoveObserver(&spy);
    // A single click sends exactly one update, and it carries this hint.
    EXPECT_EQ(spy.hints, std::vector<int>{2 * 65536});
}

TEST_F(EventView, ContextMenuIsChosenByPosition)
{
    // RightColumn is the x where the race column begins.
    const int col = view->RightColumn();
    // ChooseContext changes only the selection of the area it hits and keeps the others. That is
    // why the expected list, fleet and race carry over from earlier cases, so the order of the
    // cases matters.
    struct Case {
        QPoint at;
        Area area;
        int list, fleet, race;
    } cases[] = {
        {{10, 85}, Area::List, 0, 0, 0},        {{10, 120}, Area::List, 1, 0, 0},
        {{10, 150}, Area::Fleet, 1, 1, 0},      {{10, 250}, Area::Fleet, 1, 5, 0},         // the fourth fleet row is E
        {{10, 300}, Area::General, 1, 5, 0},    {{col + 20, 85}, Area::General, 1, 5, 0},  // the heading row
        {{col + 20, 105}, Area::Race, 1, 5, 1},                                            // the first race row
        {{col + 20, 145}, Area::Race, 1, 5, 3}, {{col + 20, 165}, Area::General, 1, 5, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view->ChooseContext(c.at).area, c.area) << c.at.x() << ',' << c.at.y();
        EXPECT_EQ(view->SelectedList(), c.list);
        EXPECT_EQ(view->SelectedFleet(), c.fleet);
        EXPECT_EQ(view->SelectedRace(), c.race);
    }
    EXPECT_STREQ(CWendaxView::ContextTitle(Area::Fleet), "Sel Class");
}

TEST_F(EventView, ContextMenuPromptsReachTheStatusBar)
{
    QString prompt, shown;
    // The timer fires while the menu is open. sendEvent below returns only after the menu has
    // closed, so prompt and shown are filled by then.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->isEnabled() && !a->statusTip().isEmpty()) {
                prompt = a->statusTip();
                menu->setActiveAction(a);  // the pointer rests on it
                break;
            }
        shown = Frame().statusBar()->currentMessage();
        menu->close();
    });
    // A keyboard context event at (5, 5) in the view's coordinates opens the menu.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view, &event);
    ASSERT_FALSE(prompt.isEmpty());
    EXPECT_EQ(shown, prompt);
    // After the menu closes, its prompt no longer shows in the status bar.
    EXPECT_TRUE(Frame().statusBar()->currentMessage().isEmpty());
}

TEST_F(EventView, DeletedListLosesItsButton)
{
    // Emptying list 0 removes Dinghies. UpdateAllViews makes the view rebuild its buttons.
    doc->fleetLists.Empty(0);
    doc->UpdateAllViews(0);
    EXPECT_EQ(view->ListButton(0), nullptr);
    EXPECT_EQ(view->ListOrder(), std::vector<int>{1});
    // With one list row gone, the first fleet row moves up by 34, from 148 to 114.
    EXPECT_EQ(view->FleetButton(1)->geometry().top(), 114);
    // A right click on the first row selects the list drawn there.
    view->ChooseContext({10, 85});
    // Keel, now drawn in the first row at y 80, is the list a click there selects.
    EXPECT_EQ(view->SelectedList(), 1);
}

TEST_F(EventView, KeysScrollByPageLineAndToTheEnds)
{
    // Marking races 4 to 99 as existing makes the canvas tall enough to scroll.
    for (int r = 4; r <= 99; ++r) doc->raceStatus[r].state = 0x1;
    doc->UpdateAllViews(0);
    view->Frame()->resize(500, 300);
    QApplication::processEvents();
    QScrollBar* v = view->ScrollArea()->verticalScrollBar();
    ASSERT_GT(v->maximum(), 400);
    QTest::keyClick(view, Qt::Key_PageDown);
    // PageDown moves by the fixed page step of 320. Up then moves back one 40-pixel line, to 280.
    EXPECT_EQ(v->value(), 320);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(v->value(), 280);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(v->value(), v->maximum());
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(v->value(), 0);
}

TEST_F(EventView, ScrollBarTroughPagesAsTheKeysDoWhateverTheWindowSize)
{
    for (int r = 4; r <= 99; ++r) doc->raceStatus[r].state = 0x1;
    doc->UpdateAllViews(0);
    // The page steps stay at 320 vertically and 300 horizontally at every window size.
    for (QSize size : {QSize(500, 300), QSize(700, 900), QSize(400, 250)}) {
        view->Frame()->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(view->ScrollArea()->verticalScrollBar()->pageStep(), 320) << size.height();
        EXPECT_EQ(view->ScrollArea()->horizontalScrollBar()->pageStep(), 300) << size.width();
    }
    QScrollBar* v = view->ScrollArea()->verticalScrollBar();
    // triggerAction stands in for a mouse click in the trough.
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);  // what a click below the handle does
    EXPECT_EQ(v->value(), 320);
}

TEST_F(EventView, PaintsWithoutFleetsActive)
{
    // SetAllActive first turns A, B and C on, so one click on each turns all three off.
    view->OnCommand(Cmd::SetAllActive);
    for (int slot : {1, 2, 3}) view->FleetButton(slot)->click();
    EXPECT_EQ(doc->ActiveFleets(), "");
    // grab renders the canvas into an image without showing it on screen.
    const QImage image = view->Canvas()->grab().toImage();
    // The warning is drawn in red near (50, 55).
    bool red = false;
    // The rectangle from (50, 55) to (299, 79) is scanned for any strongly red pixel.
    for (int y = 55; y < 80 && !red; ++y)
        for (int x = 50; x < 300 && !red; ++x)
            red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80;
    EXPECT_TRUE(red);
}
