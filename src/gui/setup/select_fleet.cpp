/*
 * Builds the fleet selection dialog from a letter box and an All Available Fleets box, and moves a
 * FleetChoice::State through them. The availability text is only displayed, so it is kept in
 * m_availability for Collect to return. Each Set shortcut collects the current state, changes one
 * part and refills, leaving the rest as the user left it. The all box starts disabled and is
 * enabled only by a state that allows it.
 */
#include "setup/select_fleet.h"

#include "platform/QtConvert.h"
#include "setup/selectFleetBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

select_fleet::select_fleet(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Select Fleet Id(Letter)");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Available Fleet Ids", this));
    m_available = new QLabel(this);
    m_available->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_available);
    auto* row = new QHBoxLayout;
    m_letter = new selectFleetBox(this);
    m_letter->setFixedWidth(40);
    row->addWidget(new QLabel("Fleet Id", this));
    row->addWidget(m_letter);
    row->addStretch();
    layout->addLayout(row);
    m_all = new QCheckBox("All Available Fleets", this);
    m_all->setEnabled(false);
    layout->addWidget(m_all);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Typing a letter clears the box; ticking the box empties the letter.
    connect(m_letter, &QLineEdit::textEdited, this, [this] { m_all->setChecked(false); });
    connect(m_all, &QCheckBox::clicked, this, [this] { m_letter->clear(); });
    check = FleetChoice::Validate;
    Fill(State{});
}

void select_fleet::Fill(const State& state)
{
    m_availability = state.availability;
    m_available->setText(ToQ(state.availability));
    // The letter is shown in upper case whatever case the state holds.
    m_letter->setText(ToQ(state.letter).toUpper());
    m_all->setEnabled(state.allEnabled);
    m_all->setChecked(state.all);
}

select_fleet::State select_fleet::Collect() const
{
    State s;
    s.letter = FromQ(m_letter->text().toUpper());
    s.all = m_all->isChecked();
    // The enabled flag goes back into the state, so a refill keeps it.
    s.allEnabled = m_all->isEnabled();
    s.availability = m_availability;
    return s;
}

void select_fleet::SetAvailability(const std::string& availability)
{
    State s = Collect();
    s.availability = availability;
    Fill(s);
}

void select_fleet::SetAllAvailable(bool checked)
{
    State s = Collect();
    // Enables the box whatever it was before, so the tick can be seen and changed.
    s.allEnabled = true;
    s.all = checked;
    Fill(s);
}

void select_fleet::SetLetter(char letter)
{
    State s = Collect();
    // A zero letter clears the box; 'b' is stored as "b" and shown as "B".
    s.letter = letter ? std::string(1, letter) : std::string();
    Fill(s);
}

QWidget* select_fleet::FieldWidget(int field) const
{
    // Every field other than All maps to the letter box.
    return field == FleetChoice::All ? static_cast<QWidget*>(m_all) : m_letter;
}
