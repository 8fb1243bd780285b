#include "raceentry/RaceNumber.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

RaceNumber::RaceNumber(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Enter Race Number Desired");
    auto* form = new QFormLayout(this);
    m_number = new QSpinBox(this);
    m_number->setRange(1, 99);
    form->addRow("Race / File Number", m_number);
    m_allRaces = new QCheckBox("All Races Recorded", this);
    m_allRaces->setEnabled(false);
    form->addRow(m_allRaces);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void RaceNumber::SetRace(int race)
{
    if (race > 0) m_number->setValue(race);
}

int RaceNumber::Race() const { return m_number->value(); }
