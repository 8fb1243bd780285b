#pragma once
// The race record dialogs as Qt dialogs: the finish, start, change, check-in, race
// properties, find and fleet choice dialogs over their core states. The race entry window
// and the race status display both ask through one of these.

#include "race/RaceDialogs.h"

class QWidget;

class RaceDialogBoxes : public RaceDialogs {
public:
    explicit RaceDialogBoxes(QWidget* parent) : m_parent(parent) {}

    DialogEnd Finish(FinishDialogState& s, SRtable& ids) override;
    bool Start(StartDialogState& s) override;
    bool Change(ChangeDialogState& s, SRtable& ids, const SRtable& registrations) override;
    bool Checkin(CheckinDialogState& s) override;
    bool Properties(RacePropertiesState& s) override;
    bool Find(FindDialogState& s) override;
    int ChooseFleet(const std::string& availability) override;

private:
    QWidget* m_parent;
};
