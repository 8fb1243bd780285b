/*
 * Edits a FindDialogState: a pattern capped at State::kPatternLimit characters, one of four search
 * modes, and Continue Search. Fill loads a state into the widgets, and Collect reads them back and
 * wraps the result with FindDialogState::Accepted. Editing the pattern or clicking a mode clears
 * Continue Search, so a changed search starts over.
 */
#include "registration/FindDialog.h"

#include "platform/QtConvert.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FindDialog::FindDialog(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Find Boat or Skipper");
    auto* layout = new QVBoxLayout(this);
    m_pattern = new QLineEdit(this);
    m_pattern->setMaxLength(State::kPatternLimit);
    m_pattern->setMinimumWidth(240);
    layout->addWidget(m_pattern);
    auto* group = new QGroupBox(this);
    auto* modes = new QVBoxLayout(group);
    const char* captions[4] = {"Sail # | Boat Name", "Sail Number", "Skipper / Crew", "Boat Name"};
    for (int i = 0; i < 4; ++i) {
        m_modes[i] = new QRadioButton(captions[i], group);
        modes->addWidget(m_modes[i]);
    }
    layout->addWidget(group);
    m_continue = new QCheckBox("Continue Search", this);
    layout->addWidget(m_continue);
    auto* buttons = new QDialogButtonBox(this);
    // Find is the default button, so Enter in the pattern field accepts.
    buttons->addButton("Find", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &FindDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_pattern, &QLineEdit::textEdited, this, [this] { m_continue->setChecked(false); });
    for (QRadioButton* r : m_modes) connect(r, &QRadioButton::clicked, this, [this] { m_continue->setChecked(false); });
}

void FindDialog::Fill(const State& s)
{
    m_pattern->setText(ToQ(s.pattern));
    // A mode outside 0..3 falls back to the first mode.
    m_modes[s.mode >= 0 && s.mode < 4 ? s.mode : 0]->setChecked(true);
    m_continue->setChecked(s.continueSearch);
}

FindDialogState FindDialog::Collect() const
{
    State s;
    s.pattern = FromQ(m_pattern->text());
    // If no mode is checked, s.mode keeps State's default value.
    for (int i = 0; i < 4; ++i)
        if (m_modes[i]->isChecked()) s.mode = i;
    s.continueSearch = m_continue->isChecked();
    return FindDialogState::Accepted(s);
}

// Every field number maps to the pattern edit, the dialog's only text input.
QWidget* FindDialog::FieldWidget(int) const { return m_pattern; }
