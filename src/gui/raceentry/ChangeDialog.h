#pragma once
// The registration change record dialog ("Boat Registration Change Record"). OK checks
// the registered id against the boat id table, then the core checks; a sail registered
// in another fleet is accepted with a warning.

#include "platform/StateDialog.h"
#include "race/ChangeDialogState.h"

class QComboBox;
class QLineEdit;
class SRtable;

class ChangeDialog : public StateDialog<ChangeDialogState> {
    Q_OBJECT
public:
    ChangeDialog(SRtable& ids, const SRtable& registrations, QWidget* parent = nullptr);

    void Fill(const State& s) override;
    State Collect() const override;
    void accept() override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    void CheckId();

    SRtable& m_ids;
    const SRtable& m_registrations;
    State m_state;
    QLineEdit* m_id;
    QComboBox* m_fleets;
    QLineEdit* m_sail;
    QLineEdit* m_skipper;
    QLineEdit* m_comment;
};
