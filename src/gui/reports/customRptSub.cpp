/*
 * One level tab of the custom report dialog. A list chooses what the level groups by, with the row
 * number used directly as the CustomSelection value. There are a level text, three break radios,
 * and Index Section and Record Count boxes. Fill shows a CustomLevel. Collect copies the given
 * level and overwrites only what the widgets hold, so its other characters survive.
 */
#include "reports/customRptSub.h"

#include "platform/QtConvert.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

customRptSub::customRptSub(int level, bool offerRace, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    m_selection = new QListWidget(this);
    // The row order is the CustomSelection numbering. "Race #" becomes row 5 only when offerRace
    // is set.
    for (const char* s : {" not used", "Fleet", "Fleet List", "From", "Group"}) m_selection->addItem(s);
    if (offerRace) m_selection->addItem("Race #");
    m_selection->setFixedWidth(120);
    layout->addWidget(m_selection);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("Level Text", this));
    m_text = new QLineEdit(this);
    right->addWidget(m_text);
    auto* breaks = new QGroupBox("Break", this);
    auto* breakRow = new QHBoxLayout(breaks);
    m_breaks = new QButtonGroup(this);
    const char* names[] = {"Continious", "Page Break", "File Break"};
    for (int b = 0; b < 3; ++b) {
        auto* radio = new QRadioButton(names[b], breaks);
        m_breaks->addButton(radio, b);
        breakRow->addWidget(radio);
    }
    // "File Break" is enabled only on level 0.
    m_breaks->button(2)->setEnabled(level == 0);
    right->addWidget(breaks);
    m_index = new QCheckBox("Index Section", this);
    m_count = new QCheckBox("Record Count", this);
    right->addWidget(m_index);
    right->addWidget(m_count);
    right->addStretch();
    layout->addLayout(right);
}

void customRptSub::Fill(const CustomLevel& level)
{
    int row = static_cast<int>(level.Selection());
    // A selection past the list's end, such as a race selection on a tab without "Race #", shows
    // row 0.
    m_selection->setCurrentRow(row < m_selection->count() ? row : 0);
    m_text->setText(ToQ(level.text));
    QAbstractButton* b = m_breaks->button(static_cast<int>(level.Break()));
    // A break value with no button leaves the previous radio checked.
    if (b) b->setChecked(true);
    m_index->setChecked(level.Index());
    m_count->setChecked(level.Count());
}

CustomLevel customRptSub::Collect(const CustomLevel& level) const
{
    CustomLevel out = level;
    int row = m_selection->currentRow();
    // With no current row, selection 0 is written.
    out.SetSelection(static_cast<CustomSelection>(row < 0 ? 0 : row));
    out.text = FromQ(m_text->text());
    int b = m_breaks->checkedId();
    // A disabled "File Break" neither reads nor writes.
    if (b >= 0 && m_breaks->button(b)->isEnabled()) out.SetBreak(static_cast<CustomBreak>(b));
    out.SetIndex(m_index->isChecked());
    out.SetCount(m_count->isChecked());
    return out;
}
