#pragma once
// The Fleet List Manager: the fleets a list may name and the fleetListSet sheet with one
// page per list, with Add List and Delete List. Its data and checks are FleetListEdit's;
// on OK the caller saves Result() into the event.

#include "event/FleetListEdit.h"
#include "platform/StateDialog.h"

class QLabel;
class QPushButton;
class fleetListSet;

class fleetListMan : public StateDialog<FleetListEdit::State> {
public:
    explicit fleetListMan(QWidget* parent = nullptr);

    void Fill(const State& state) override;
    State Collect() const override;

    void AddList();
    void DeleteList();

    fleetListSet* Sheet() const { return m_sheet; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }
    QLabel* NoListLabel() const { return m_noList; }

protected:
    QWidget* FieldWidget(int field) const override;

private:
    std::string m_availableText;
    QLabel* m_available;
    QLabel* m_noList;
    fleetListSet* m_sheet;
    QPushButton* m_add;
    QPushButton* m_delete;
};

class CWendaxDoc;
// Runs the manager on the event's lists; on OK saves them into the event and returns true.
bool RunFleetListManager(CWendaxDoc& doc, QWidget* parent);
