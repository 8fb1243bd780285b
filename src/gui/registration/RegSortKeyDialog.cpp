/*
 * Edits a RegSortKeyState: five radio choices (Custom or one of four standard orders) and three
 * custom levels, each with a key combo and a Decreasing box. Fill loads a state and replaces
 * out-of-range values. Collect reads the widgets back, with indices matching the order of the
 * radio buttons and combo items.
 */
#include "registration/RegSortKeyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

RegSortKeyDialog::RegSortKeyDialog(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Select Sort Order");
    auto* layout = new QVBoxLayout(this);
    const char* captions[] = {"Custom - select 3 below", "Standard - Sail #, Fleet", "Standard - Fleet, Sail #",
                              "Standard - From/Club, Fleet, Sail #", "Standard - Skipper, Sail #, Fleet"};
    for (int i = 0; i < 5; ++i) {
        m_choice[i] = new QRadioButton(captions[i], this);
        layout->addWidget(m_choice[i]);
    }
    auto* levels = new QGroupBox(this);
    auto* grid = new QGridLayout(levels);
    const char* names[] = {"First", "Second", "Third"};
    for (int i = 0; i < 3; ++i) {
        m_key[i] = new QComboBox(levels);
        m_key[i]->addItems(
            {"Null - None", "Sail #", i == 1 ? "Class Letter" : "Fleet Letter", "From - Club", "Skipper"});
        m_decreasing[i] = new QCheckBox("Decreasing", levels);
        grid->addWidget(new QLabel(names[i], levels), i, 0);
        grid->addWidget(m_key[i], i, 1);
        grid->addWidget(m_decreasing[i], i, 2);
    }
    layout->addWidget(levels);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void RegSortKeyDialog::Fill(const RegSortKeyState& s)
{
    // An out-of-range choice selects 1, the first standard order, not Custom.
    m_choice[s.choice >= 0 && s.choice <= 4 ? s.choice : 1]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        // An out-of-range key selects 0, "Null - None".
        m_key[i]->setCurrentIndex(s.key[i] >= 0 && s.key[i] <= 4 ? s.key[i] : 0);
        m_decreasing[i]->setChecked(s.decreasing[i]);
    }
}

RegSortKeyState RegSortKeyDialog::Collect() const
{
    RegSortKeyState s;
    // If no choice is checked, s.choice keeps RegSortKeyState's default.
    for (int i = 0; i < 5; ++i)
        if (m_choice[i]->isChecked()) s.choice = i;
    for (int i = 0; i < 3; ++i) {
        s.key[i] = m_key[i]->currentIndex();
        s.decreasing[i] = m_decreasing[i]->isChecked();
    }
    return s;
}
