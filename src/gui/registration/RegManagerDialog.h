#pragma once
// "Manage Registration": the registrations of one fleet or of all active fleets, five
// at a time, with Edit, Add Boats, Find, Next, Sort and Delete.

#include "event/RegManagerModel.h"
#include "registration/RegBrowserDialog.h"

class CWendaxDoc;

class RegManagerDialog : public RegBrowserDialog {
public:
    // fleet 1..26 or 0 for every active fleet.
    RegManagerDialog(CWendaxDoc& doc, int fleet, QWidget* parent);

    void EditRow(int k) override;
    void AddBoats();
    void SortCommand();
    void DeleteCommand();

    RegManagerModel& Model() { return m_model; }

protected:
    void RefreshButtons() override;

private:
    CWendaxDoc& m_doc;
    RegManagerModel m_model;
    QPushButton* m_delete;
};

// The event window's "&Sort Registration ...": asks for the order, sorts the event's
// registrations and stores the order. False on Cancel.
bool SortRegistrationCommand(CWendaxDoc& doc, QWidget* parent);
