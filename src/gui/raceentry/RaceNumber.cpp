/*
 * Asks for a race number between 1 and 99 and shows whether all races are recorded, over a core
 * RaceNumberChoice state. The dialog's check is set to RaceNumberChoice::Validate.
 */
#include "raceentry/RaceNumber.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

RaceNumber::RaceNumber(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Enter Race Number Desired");
    auto* form = new QFormLayout(this);
    m_number = new QSpinBox(this);
    m_number->setRange(1, 99);
    form->addRow("Race / File Number", m_number);
    m_allRaces = new QCheckBox("All Races Recorded", this);
    // Disabled, so the box only shows the state's allRaces value; Collect still returns it
    // unchanged.
    m_allRaces->setEnabled(false);
    form->addRow(m_allRaces);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    check = RaceNumberChoice::Validate;
}

void RaceNumber::Fill(const State& state)
{
    m_number->setValue(state.race);
    m_allRaces->setChecked(state.allRaces);
}

// The fields are built in the state's member order: race number first, then the all-races flag.
RaceNumber::State RaceNumber::Collect() const { return {m_number->value(), m_allRaces->isChecked()}; }

QWidget* RaceNumber::FieldWidget(int field) const
{
    // Only the number and all-races fields have boxes; any other field number gives nullptr.
    if (field == RaceNumberChoice::Number) return m_number;
    if (field == RaceNumberChoice::AllRaces) return m_allRaces;
    return nullptr;
}
