#pragma once
// The race status display: a tree of the fleets with the check-in list, the starts, their
// finishes and the control records of each, and a list of the records of the selected
// fleet or start. Both show the rows built by core; double-clicks open the race record
// dialogs through a hook and add a missing boat's finish directly.

#include "docview/CView.h"
#include "race/RaceStatusList.h"
#include "race/RaceStatusTree.h"

#include <functional>

class CRaceDoc;
class CWendaxDoc;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

class CStatFrame : public CView {
    Q_OBJECT
public:
    // Opens the record dialog for `what` on the race (the check-in list, the start or
    // finish record); true when the user pressed OK and the dialog saved.
    using RecordDialogHook = std::function<bool(CRaceDoc& race, const StatusActivation& what)>;
    static void SetRecordDialogHook(RecordDialogHook hook);

    explicit CStatFrame(CRaceDoc* doc, QWidget* parent = nullptr);
    ~CStatFrame() override;

    CRaceDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    QSize InitialFrameSize() const override;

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

    RaceStatusTree m_rows;
    RaceStatusList m_listRows;
    QSplitter* m_split;
    QTreeWidget* m_tree;
    QTreeWidget* m_list;
    QTreeWidgetItem* m_fleetItems[27] = {};
    uint32_t m_selected = 0;
    bool m_filling = false;
};
