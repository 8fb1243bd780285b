#pragma once
// The fleet check-in dialog ("Fleet Checkin"): the fleet's boats as check boxes (a boat's
// further lines check with it), "Add Unknown" and the count of boats checked in.

#include "platform/StateDialog.h"
#include "race/CheckinDialogState.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class CheckinDialog : public StateDialog<CheckinDialogState> {
    Q_OBJECT
public:
    explicit CheckinDialog(QWidget* parent = nullptr);

    void Fill(const State& s) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    void ItemChanged(QListWidgetItem* item);
    void AddUnknown();

    State m_state;
    bool m_filling = false;
    QLabel* m_fleet;
    QLabel* m_title;
    QListWidget* m_list;
    QLineEdit* m_unknown;
    QPushButton* m_add;
    QLabel* m_count;
};
