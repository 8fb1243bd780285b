#pragma once
// The race status display: a tree of the fleets with the check-in list, the starts, their
// finishes and the control records of each, and a list of the records of the selected
// fleet or start. Both show the rows built by core; double-clicks open the race entry
// window's record dialogs on the record and add a missing boat's finish directly.

#include "docview/CView.h"
#include "race/RaceStatusList.h"
#include "race/RaceStatusTree.h"

#include <vector>

class CRaceDoc;
class CWendaxDoc;
class QListWidget;
class QSplitter;
class RaceToolFrame;
class QTreeWidget;
class QTreeWidgetItem;

class CStatFrame : public CView {
    Q_OBJECT
public:
    explicit CStatFrame(CRaceDoc* doc, QWidget* parent = nullptr);
    ~CStatFrame() override;

    CRaceDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    QSize InitialFrameSize() const override;
    int MenuId() const override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CmdUI& ui) override;
    // The buttons of the window's toolbar.
    static const std::vector<int>& StatusToolbarIds();

    // The list's display styles (View menu).
    enum class ListStyle { Details, SmallIcons, List };
    void SetListStyle(ListStyle style);
    ListStyle Style() const { return m_style; }
    void LineUpIcons();
    // Fleet Checkin for the selected item's fleet; Race Properties on the race's title.
    void Checkin();
    void RaceProperties();

    // Refresh - Status: builds the whole tree again.
    void Refresh();
    // First / Previous / Next / Last over the active fleets.
    void Step(FleetStep step);
    // Double-clicks, by the item data.
    void ActivateTreeItem(uint32_t data);
    void ActivateListRow(uint32_t data);
    // Selects the tree item with `data` (and lists it); false when there is none.
    bool SelectData(uint32_t data);

    QTreeWidget* Tree() const { return m_tree; }
    QTreeWidget* List() const { return m_list; }
    QListWidget* IconList() const { return m_icons; }
    RaceToolFrame* ToolFrame() const { return m_frame; }
    const RaceStatusTree& TreeRows() const { return m_rows; }
    const RaceStatusList& ListRows() const { return m_listRows; }
    uint32_t SelectedData() const { return m_selected; }

private:
    CWendaxDoc* Event() const;
    void ShowFleet(int fleet);
    void FillList(int fleet, int position);
    void SaveGeometry();
    void UpdateTitle();
    void AfterEdit(uint32_t data);
    // The record dialog for `what`; true when it ended with OK and saved.
    bool RunDialog(const StatusActivation& what);

    RaceStatusTree m_rows;
    RaceStatusList m_listRows;
    RaceToolFrame* m_frame;
    QSplitter* m_split;
    QListWidget* m_icons;
    ListStyle m_style = ListStyle::Details;
    bool m_closed = false;
    QTreeWidget* m_tree;
    QTreeWidget* m_list;
    QTreeWidgetItem* m_fleetItems[27] = {};
    uint32_t m_selected = 0;
    bool m_filling = false;
};
