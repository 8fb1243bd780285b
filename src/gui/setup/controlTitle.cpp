/*
 * Builds the title page: the file name base, two title lines and footer, "Use default options",
 * the event or fleet type buttons, the extra registration boxes and the line count for top
 * reports. Fill and Collect move these to and from TitlePage::State. A user change of type, extras
 * or line count clears "Use default options". The slot set through SetSlot decides whether that
 * box can be on: on slot 0 it is off and disabled, and both Fill and Collect treat it as off
 * there.
 */
#include "setup/controlTitle.h"

#include "platform/QtConvert.h"
#include "platform/RefusalFocus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Makes a line edit that takes at most `limit` typed characters.
QLineEdit* Edit(QWidget* parent, int limit)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(limit);
    return edit;
}

}  // namespace

controlTitle::controlTitle(QWidget* parent) : StatePage(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* names = new QFormLayout;
    m_base = Edit(this, TitlePage::kBaseMax);
    m_base->setMaximumWidth(140);
    names->addRow("Report / File Name", m_base);
    m_line1 = Edit(this, TitlePage::kTitleMax);
    m_line1->setMinimumWidth(380);
    m_line2 = Edit(this, TitlePage::kTitleMax);
    names->addRow("Title", m_line1);
    names->addRow("", m_line2);
    m_footer = Edit(this, TitlePage::kTitleMax);
    names->addRow("Footer", m_footer);
    layout->addLayout(names);

    m_useDefault = new QCheckBox("Use default options", this);
    layout->addWidget(m_useDefault);

    auto* row = new QHBoxLayout;
    auto* typeBox = new QGroupBox("Event - Fleet Type", this);
    auto* types = new QVBoxLayout(typeBox);
    auto* group = new QButtonGroup(this);
    for (const TitlePage::EventTypeChoice& t : TitlePage::EventTypes()) {
        auto* button = new QRadioButton(t.caption, typeBox);
        button->setEnabled(t.enabled);
        // The button id is its index in TitlePage::EventTypes, which is the type number that Fill
        // and Collect use.
        group->addButton(button, static_cast<int>(m_types.size()));
        types->addWidget(button);
        m_types.push_back(button);
        // clicked fires only on the user's choice, so Fill's setChecked leaves "Use default
        // options" alone.
        connect(button, &QRadioButton::clicked, this, &controlTitle::OwnOptions);
    }
    row->addWidget(typeBox);

    auto* optionBox = new QGroupBox("Name Options", this);
    auto* options = new QGridLayout(optionBox);
    m_extras = new QCheckBox("Allow Extra Registrations", optionBox);
    m_extraScores = new QCheckBox("Include Extra Scores", optionBox);
    options->addWidget(m_extras, 0, 0, 1, 2);
    options->addWidget(m_extraScores, 1, 0, 1, 2);
    m_extraScores->setContentsMargins(20, 0, 0, 0);
    m_lines = new QSpinBox(optionBox);
    m_lines->setRange(1, 9);
    options->addWidget(new QLabel("Lines on a top # report", optionBox), 2, 0);
    options->addWidget(m_lines, 2, 1);
    options->setRowStretch(3, 1);
    row->addWidget(optionBox);
    layout->addLayout(row);
    layout->addStretch(1);

    connect(m_extras, &QCheckBox::clicked, this, &controlTitle::OwnOptions);
    // Include Extra Scores is usable only while extra registrations are allowed.
    connect(m_extras, &QCheckBox::toggled, m_extraScores, &QCheckBox::setEnabled);
    // Fill blocks the box's signals: a change here is the user's.
    connect(m_lines, &QSpinBox::valueChanged, this, &controlTitle::OwnOptions);
    check = TitlePage::Validate;
    SetState(TitlePage::Initial());
    // The page starts as the event page (slot 0) until the sheet sets its slot.
    SetSlot(0);
}

void controlTitle::OwnOptions() { m_useDefault->setChecked(false); }

void controlTitle::SetSlot(int slot)
{
    m_slot = slot;
    m_useDefault->setEnabled(slot != 0);
    if (slot == 0) m_useDefault->setChecked(false);
}

void controlTitle::Load(const CWendaxDoc& doc, int slot)
{
    SetState(TitlePage::Load(doc, slot));
    SetSlot(slot);
}

void controlTitle::Save(CWendaxDoc& doc, int slot) const { TitlePage::Save(doc, slot, Current()); }

void controlTitle::Fill(const State& s)
{
    m_base->setText(ToQ(s.fileBase));
    // A title longer than the box takes (written by hand or by another program) is shown
    // whole, so OK never cuts it; what is typed stays within the box's 60 characters.
    ShowInBox(m_line1, ToQ(s.line1), TitlePage::kTitleMax);
    ShowInBox(m_line2, ToQ(s.line2), TitlePage::kTitleMax);
    ShowInBox(m_footer, ToQ(s.footer), TitlePage::kTitleMax);
    // On the event the box is never shown checked, whatever the state holds.
    m_useDefault->setChecked(s.useDefault && m_slot != 0);
    // A type outside the button list leaves the previous button checked.
    if (s.type >= 0 && s.type < static_cast<int>(m_types.size())) m_types[s.type]->setChecked(true);
    m_extras->setChecked(s.extras.main);
    m_extraScores->setChecked(s.extras.second);
    // Set directly because toggled does not fire when the checked state stays the same.
    m_extraScores->setEnabled(s.extras.main);
    const QSignalBlocker block(m_lines);
    m_lines->setValue(s.lines);
}

controlTitle::State controlTitle::Collect() const
{
    // Starts from the held state, so s.type keeps its held value when no type button is checked.
    State s = m_state;
    s.fileBase = FromQ(m_base->text());
    s.line1 = FromQ(m_line1->text());
    s.line2 = FromQ(m_line2->text());
    s.footer = FromQ(m_footer->text());
    // Forced off on slot 0 here too, so the event never saves it on.
    s.useDefault = m_slot != 0 && m_useDefault->isChecked();
    for (size_t i = 0; i < m_types.size(); ++i)
        if (m_types[i]->isChecked()) s.type = static_cast<int>(i);
    s.extras = {m_extras->isChecked(), m_extraScores->isChecked()};
    s.lines = m_lines->value();
    return s;
}

QWidget* controlTitle::FieldWidget(int field) const
{
    switch (field) {
    case TitlePage::Line1: return m_line1;
    case TitlePage::Line2: return m_line2;
    case TitlePage::FileBase: return m_base;
    case TitlePage::Footer: return m_footer;
    case TitlePage::UseDefault: return m_useDefault;
    // A type refusal focuses the first type button; with no buttons there is nothing to focus.
    case TitlePage::Type: return m_types.empty() ? nullptr : m_types.front();
    case TitlePage::Extras: return m_extras;
    case TitlePage::Lines: return m_lines;
    default: return nullptr;
    }
}
