// A race of three fleets entered in the race entry window from key presses only: race
// properties, a registration change, the three starts, 20 finishes (times typed as
// digits, two status codes and a score override), a check-in, then O&k - Done. The
// saved file equals the one written by hand for the same race, and so do the series
// pages scored from the two.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "docview/CChildFrame.h"
#include "race/CRaceDoc.h"
#include "raceentry/CRaceView.h"
#include "reports/RptFile.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <fstream>
#include <sstream>

namespace {

const char* kClubEvent =
    "ConTrol;Title;@;Club Series;Harbour;club;;\r\n"
    "ConTrol;Title;A;Lasers;;laser;;\r\n"
    "ConTrol;Title;B;Toppers;;topper;;\r\n"
    "ConTrol;Title;C;Keelboats;;keel;;\r\n"
    "101;L1;A;Ann;\r\n102;L2;A;Al;\r\n103;L3;A;Abe;\r\n104;L4;A;Ada;\r\n105;L5;A;Amy;\r\n106;L6;A;Ari;\r\n"
    "107;L7;A;Ava;\r\n"
    "201;T1;B;Bea;\r\n202;T2;B;Ben;\r\n203;T3;B;Bo;\r\n204;T4;B;Bud;\r\n205;T5;B;Bev;\r\n206;T6;B;Bix;\r\n"
    "207;T7;B;Bob;\r\n"
    "301;K1;C;Cy;\r\n302;K2;C;Cal;\r\n303;K3;C;Cat;\r\n304;K4;C;Col;\r\n305;K5;C;Cid;\r\n306;K6;C;Cleo;\r\n";

// The same race written by hand.
const char* kHandWritten =
    "ConTrol;;Title;Race one;;;;\r\n"
    "ConTrol;B;CheckIn;201;202;\r\n"
    "CHANGE;A;99;103;Sub Skipper;;\r\n"
    "START;A;;;2026/06/01,36000;;;;\r\n"
    "START;B;;;2026/06/01,36360;;;;\r\n"
    "START;C;;;2026/06/01,36720;;;;\r\n"
    "101;A;;;;\r\n102;A;;;;\r\n99;A;;;;\r\n104;A;;;;\r\n105;A;;;;\r\n106;A;;;;\r\n107;A;;;;\r\n"
    "201;B;;;;\r\n202;B;;;;\r\n203;B;;;;\r\n204;B;;;;\r\n205;B;;;;\r\n206;B;;DNF;;\r\n207;B;;DSQ,=3;;\r\n"
    "301;C;37812;;;\r\n302;C;37830;;;\r\n303;C;37901;;;\r\n304;C;;;;\r\n305;C;;;;\r\n306;C;;;;\r\n";

struct Key {
    int key;
    Qt::KeyboardModifiers mods;
    char ch;  // typed character, 0 for a special key
};

// Presses keys one at a time from the event loop, each into the box that has the focus
// in the open modal dialog, or into the race entry window when no dialog is open.
class KeyFeeder : public QObject {
public:
    explicit KeyFeeder(QWidget* window) : m_window(window)
    {
        connect(&m_timer, &QTimer::timeout, this, &KeyFeeder::Tick);
        m_timer.start(1);
    }
    void Type(const std::string& text)
    {
        for (char c : text) keys.push_back({0, Qt::NoModifier, c});
    }
    void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i) keys.push_back({key, mods, 0});
    }
    bool Idle() const { return keys.empty() && !m_inFlight; }

    std::deque<Key> keys;

private:
    void Tick()
    {
        if (m_inFlight || keys.empty()) return;
        m_inFlight = true;
        // Sent from a queued call, not from the timer, so that a dialog the key opens
        // runs its own loop while the timer goes on feeding it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const Key k = keys.front();
                keys.pop_front();
                m_inFlight = false;
                QWidget* target = m_window;
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    if (!modal->focusWidget()) FocusFirst(modal);
                    target = modal->focusWidget() ? modal->focusWidget() : modal;
                }
                if (k.ch) QTest::keyClick(target, k.ch);
                else QTest::keyClick(target, static_cast<Qt::Key>(k.key), k.mods);
            },
            Qt::QueuedConnection);
    }

    // The first box of the dialog's tab chain, as the desktop focuses it when it opens.
    static void FocusFirst(QWidget* dialog)
    {
        for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(dialog)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    QWidget* m_window;
    QTimer m_timer;
    bool m_inFlight = false;
};

std::string ReadText(const QString& path)
{
    std::ifstream in(PathFromQ(path), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RaceEntryKeyboard : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        WriteFile("club.evt", kClubEvent);
        event = static_cast<CWendaxDoc*>(app->Docs().OpenDocumentFile(Path("club.evt")));
        ASSERT_TRUE(event);
        // The dialogs run for real; messages still take their default answer.
        DialogScript::SetScripted(false);
    }

    CWendaxDoc* event = nullptr;
};

TEST_F(RaceEntryKeyboard, ThreeFleetsFromTheKeyboardEqualTheHandWrittenFile)
{
    CRaceDoc* race = app->OpenRaceEntry(*event, 1);
    ASSERT_TRUE(race);
    auto* view = qobject_cast<CRaceView*>(app->Docs().Frames(race).front()->View());
    ASSERT_TRUE(view);
    view->Model().today = [] { return CivilDate{2026, 6, 1}; };

    KeyFeeder k(view);
    // Race properties: the title, then Enter through the boxes to OK.
    k.Press(Qt::Key_P, Qt::ControlModifier);
    k.Type("Race one");
    k.Press(Qt::Key_Return, Qt::NoModifier, 4);
    // A change: 103 sails as 99 with another skipper; Escape ends the loop.
    k.Press(Qt::Key_R, Qt::ControlModifier);
    k.Type("103");
    k.Press(Qt::Key_Return, Qt::NoModifier, 2);
    k.Type("99");
    k.Press(Qt::Key_Return);
    k.Type("Sub Skipper");
    k.Press(Qt::Key_Return, Qt::NoModifier, 2);
    k.Press(Qt::Key_Escape);
    // The starts: A at 10:00:00 typed as digits; B and C follow 6 minutes apart.
    k.Press(Qt::Key_T, Qt::ControlModifier);
    for (const char* fleet : {"A", "B", "C"}) {
        k.Type(fleet);
        k.Press(Qt::Key_Return, Qt::NoModifier, 4);  // entries, race id, date, time
        if (std::string(fleet) == "A") k.Type("100000");
        k.Press(Qt::Key_Return, Qt::NoModifier, 6);  // course, length, direction, strength, comment, OK
    }
    // The finishes: a boat of one fleet is stored with a single Enter.
    k.Press(Qt::Key_B, Qt::ControlModifier);
    for (const char* id : {"101", "102", "99", "104", "105", "106", "107", "201", "202", "203", "204", "205"}) {
        k.Type(id);
        k.Press(Qt::Key_Return);
    }
    k.Type("206");  // Tab to the status box: fleets, time, status
    k.Press(Qt::Key_Tab, Qt::NoModifier, 3);
    k.Type("DNF");
    k.Press(Qt::Key_Return, Qt::NoModifier, 3);
    k.Type("207");
    k.Press(Qt::Key_Tab, Qt::NoModifier, 3);
    k.Type("DSQ");
    k.Press(Qt::Key_Return);
    k.Type("=3");
    k.Press(Qt::Key_Return, Qt::NoModifier, 2);
    for (auto [id, time] : {std::pair{"301", "103012"}, {"302", "103030"}, {"303", "10:31:41"}}) {
        k.Type(id);
        k.Press(Qt::Key_Tab, Qt::NoModifier, 2);
        k.Type(time);
        k.Press(Qt::Key_Return, Qt::NoModifier, 4);
    }
    for (const char* id : {"304", "305", "306"}) {
        k.Type(id);
        k.Press(Qt::Key_Return);
    }
    k.Press(Qt::Key_Return);  // an empty boat id ends the loop
    // Check-in of fleet B: 201 and 202.
    k.Press(Qt::Key_K, Qt::ControlModifier);
    k.Type("B");
    k.Press(Qt::Key_Return);
    k.Press(Qt::Key_Space);  // the list starts on its first boat
    k.Press(Qt::Key_Down);
    k.Press(Qt::Key_Space);
    k.Press(Qt::Key_Return);

    QElapsedTimer clock;
    clock.start();
    while (!k.Idle() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(k.Idle()) << k.keys.size() << " keys not pressed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Prompter().messages.empty()) << Prompter().messages.front().text;
    EXPECT_EQ(race->WriteText(), kHandWritten);

    // O&k - Done saves and closes the window.
    QTest::keyClick(view, Qt::Key_K, Qt::AltModifier);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->Docs().Documents(CWendaxApp::kRaceEntryType).empty());
    const std::string saved = ReadText(Path("club.r01"));
    EXPECT_EQ(saved, kHandWritten);

    // The series pages scored from the entered file and from the hand-written one (at
    // the same report time).
    const ReportClock previous = RptFile::SetDefaultClock([] {
        std::tm t{};
        t.tm_year = 126;
        t.tm_mday = 1;
        return t;
    });
    View(event)->OnCommand(Cmd::ScoreActiveFleets);
    std::vector<std::string> entered;
    for (const char* page : {"laser.htm", "topper.htm", "keel.htm"}) entered.push_back(ReadText(Path(page)));
    WriteFile("club.r01", kHandWritten);
    View(event)->OnCommand(Cmd::ScoreActiveFleets);
    int i = 0;
    for (const char* page : {"laser.htm", "topper.htm", "keel.htm"}) {
        EXPECT_FALSE(entered[i].empty()) << page;
        EXPECT_EQ(ReadText(Path(page)), entered[i++]) << page;
    }
    RptFile::SetDefaultClock(previous);
}

}  // namespace
