#pragma once
// The event window: the event's titles, a button per fleet list and per fleet with
// the registration counts, and the status of every race file. It keeps the set of
// active fleets and receives the commands of the event menu and its context menu.

#include "eventwindow/EventLayout.h"
#include "docview/CView.h"

#include <QString>

#include <map>
#include <vector>

class CWendaxDoc;
class QMenu;
class QScrollArea;
class TriStateButton;

class CWendaxView : public CView {
    Q_OBJECT
public:
    explicit CWendaxView(CWendaxDoc* doc, QWidget* parent = nullptr);
    ~CWendaxView() override;  // stores the display switches

    CWendaxDoc* GetDocument() const;

    // Connects the commands this window does itself to the command table (once, at start-up).
    static void ConnectBuiltinCommands();

    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    int MenuId() const override;
    int ToolbarId() const override;
    bool CanCloseFrame() const override { return false; }
    QSize InitialFrameSize() const override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CmdUI& ui) override;

    // The new-event setup after "New": the event's settings, then the Add Fleet loop;
    // false when the settings were cancelled.
    bool NewEventSetup();
    // After "Copy to New": the event's settings; false when cancelled.
    bool CopiedEventSetup();

    // --- window state ------------------------------------------------------------
    const QString& DisplaySwitches() const { return m_switches; }
    bool ShowRaceTitles() const { return m_switches[0] == 'T'; }
    bool ShowStatusColours() const { return m_switches[1] == 'T'; }
    int SelectedList() const { return m_selectedList; }
    int SelectedFleet() const { return m_selectedFleet; }
    int SelectedRace() const { return m_selectedRace; }
    void SetSelectedList(int list) { m_selectedList = list; }
    void SetSelectedFleet(int slot) { m_selectedFleet = slot; }
    void SetSelectedRace(int race) { m_selectedRace = race; }

    // --- what is drawn -----------------------------------------------------------
    TriStateButton* ListButton(int list) const;
    TriStateButton* FleetButton(int slot) const;
    const std::vector<int>& ListOrder() const { return m_listOrder; }
    const std::vector<int>& FleetOrder() const { return m_fleetOrder; }
    const std::vector<int>& RaceOrder() const { return m_raceOrder; }
    int RightColumn() const { return m_column; }
    int MaxHeight() const { return m_maxHeight; }
    QWidget* Canvas() const;
    QScrollArea* ScrollArea() const { return m_scroll; }

    // The context menu's choice for a point of the visible area: sets the selected list,
    // fleet or race and returns the area; MenuFor gives the command ids of its submenu.
    EventLayout::Hit ChooseContext(QPoint viewportPos);
    static const std::vector<int>& ContextCommands(EventLayout::Area area);
    static const char* ContextTitle(EventLayout::Area area);

    // Rebuilds the buttons, the fleet order and the scroll range from the document.
    void Relayout();
    // Draws the window's texts (the buttons draw themselves).
    void Paint(QPainter& p);
    // The measured texts and the layout made from them.
    const EventLayout::Measures& TextMeasures() const { return m_measures; }
    const EventLayout::Geometry& Layout() const { return m_geometry; }
    // The whole fleet text under a point of the canvas when it is drawn shortened; "" otherwise.
    QString FleetTextTip(QPoint canvasPos) const;

    // Asks for a race number preset to the selected race; false on Cancel.
    bool AskRaceNumber();

    // Built-in commands.
    void OnAddFleet();
    void OnDeleteFleet();
    void OnSetAllActive();
    void OnSelectOneActive();
    void OnOnlyThisActive();
    void OnActivateList();
    void OnDeactivateList();
    void ToggleSwitch(int index);

signals:
    // What the window asks of the program; the program connects them as it makes the window.
    void ActiveFleetsChanged();          // the active fleets changed
    void RegistrationsChanged();         // fleets were removed together with their boats
    void SaveRequested();                // "&Save" for the event
    void RaceEntryRequested(int race);   // open race `race` in a race entry window
    void RaceStatusRequested(int race);  // ... in a race status window
    void RaceChanged(int race);          // a command changed race `race` (its open window shows it)

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClickList(int list);
    void ClickFleet(int slot);
    void AfterActiveFleetsChange();
    void UpdateFrameTitle();
    bool RuleHolds(int rule) const;
    void RunContextMenu(QPoint viewportPos, QPoint globalPos);
    EventLayout::Measures Measure() const;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_canvas = nullptr;
    QString m_switches;
    int m_selectedList = 0;
    int m_selectedFleet = 0;
    int m_selectedRace = 0;
    std::map<int, TriStateButton*> m_listButtons;
    std::map<int, TriStateButton*> m_fleetButtons;
    std::vector<int> m_listOrder;
    std::vector<int> m_fleetOrder;
    std::vector<int> m_raceOrder;
    int m_centre = EventLayout::kScrollWidth / 2;
    int m_column = EventLayout::kMinColumn;
    int m_maxHeight = 0;
    EventLayout::Measures m_measures;
    EventLayout::Geometry m_geometry;
};
