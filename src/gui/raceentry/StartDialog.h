/*
 * Declares the start record dialog, which shows a StartDialogState in its boxes and collects it
 * back.
 */
#pragma once
// The fleet start record dialog ("Fleet - Start Record").

#include "platform/StateDialog.h"
#include "race/StartDialogState.h"

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class TimeBox;

class StartDialog : public StateDialog<StartDialogState> {
    Q_OBJECT
public:
    explicit StartDialog(QWidget* parent = nullptr);

    void Fill(const State& s) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    // Copy of the last filled state; Collect starts from it so fields without a box are kept.
    State m_state;
    QLineEdit* m_fleets;
    QLineEdit* m_divisions;
    QLineEdit* m_entries;
    QLineEdit* m_raceId;
    QDateEdit* m_date;
    TimeBox* m_time;
    QLineEdit* m_courseNumber;
    QDoubleSpinBox* m_courseLength;
    QLineEdit* m_direction;
    QComboBox* m_strength;
    QLineEdit* m_comment;
};
