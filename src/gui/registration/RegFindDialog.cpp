/*
 * Edits a RegFindState with the same form as the other find dialog: a pattern, four search modes
 * and Continue Search. Fill loads a state, with an out-of-range mode falling back to the first
 * mode. Collect reads the widgets and passes the state through CollectFind. Only the kPattern
 * field is tied to a widget.
 */
#include "registration/RegFindDialog.h"

#include "platform/QtConvert.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

RegFindDialog::RegFindDialog(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Find Boat or Skipper");
    auto* layout = new QVBoxLayout(this);
    m_pattern = new QLineEdit(this);
    layout->addWidget(m_pattern);
    const char* captions[] = {"Sail # | Boat Name", "Sail Number", "Skipper / Crew", "Boat Name"};
    for (int i = 0; i < 4; ++i) {
        m_modes[i] = new QRadioButton(captions[i], this);
        layout->addWidget(m_modes[i]);
    }
    m_continue = new QCheckBox("Continue Search", this);
    layout->addWidget(m_continue);
    // A changed pattern or mode starts a new search.
    connect(m_pattern, &QLineEdit::textEdited, this, [this] { m_continue->setChecked(false); });
    for (QRadioButton* b : m_modes) connect(b, &QRadioButton::clicked, this, [this] { m_continue->setChecked(false); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button is relabelled Find but keeps its accept role.
    buttons->button(QDialogButtonBox::Ok)->setText("Find");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void RegFindDialog::Fill(const RegFindState& s)
{
    m_pattern->setText(ToQ(s.pattern));
    // Any mode outside 0..3 checks the first radio button.
    m_modes[s.mode >= 0 && s.mode < 4 ? s.mode : 0]->setChecked(true);
    m_continue->setChecked(s.continueSearch);
}

RegFindState RegFindDialog::Collect() const
{
    RegFindState s;
    s.pattern = FromQ(m_pattern->text());
    for (int i = 0; i < 4; ++i)
        if (m_modes[i]->isChecked()) s.mode = i;
    s.continueSearch = m_continue->isChecked();
    return CollectFind(s);
}

// Fields other than kPattern have no widget and give nullptr.
QWidget* RegFindDialog::FieldWidget(int field) const { return field == RegFindState::kPattern ? m_pattern : nullptr; }
