/*
 * Shows one name list (report groups, the from list or division names) as six rows of name and
 * description, a window onto the longer list held in NamesPage::State. A scroll bar moves the
 * window. Each scroll reads the rows back into the state first, lets NamesPage move the window and
 * then refills the boxes, so edits survive scrolling. Kind picks the list and the caption: report
 * groups save into the slot being saved, and the other two save into their fixed lists.
 */
#include "setup/controlNames.h"

#include "platform/QtConvert.h"
#include "platform/RefusalFocus.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

controlNames::controlNames(Kind kind, QWidget* parent) : StatePage(parent), m_kind(kind)
{
    auto* layout = new QVBoxLayout(this);
    m_noNames = new QCheckBox("No names defined", this);
    layout->addWidget(m_noNames);
    m_hint = new QLabel("Leave blank to use 'none' as default", this);
    layout->addWidget(m_hint);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Name", this), 0, 0);
    grid->addWidget(new QLabel("Description", this), 0, 1);
    m_position = new QLabel(this);
    m_position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_position, 0, 1, Qt::AlignRight);
    for (int r = 0; r < NamesPage::kRows; ++r) {
        m_names[r] = new QLineEdit(this);
        m_names[r]->setMaxLength(NamesPage::kNameMax);
        m_names[r]->setMinimumWidth(150);
        m_descriptions[r] = new QLineEdit(this);
        m_descriptions[r]->setMaxLength(NamesPage::kDescriptionMax);
        m_descriptions[r]->setMinimumWidth(320);
        grid->addWidget(m_names[r], r + 1, 0);
        grid->addWidget(m_descriptions[r], r + 1, 1);
        // textEdited fires only on the user's typing, not on Fill's setText, so loading never
        // clears "No names defined".
        connect(m_names[r], &QLineEdit::textEdited, this, [this] {
            m_noNames->setChecked(false);
            UpdateHint();
        });
    }
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(4);
    grid->addWidget(m_scroll, 1, 2, NamesPage::kRows, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    // Every scroll bar move, whether arrow, page or drag, is passed on as a thumb move to `value`.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) { Scroll(NamesPage::Scroll::Thumb, value); });

    check = NamesPage::Validate;
    State initial;
    // Report groups start on list 0 until Load picks the slot's list. Divisions get the same limit
    // of 9 that Load passes.
    initial.list = kind == FromList ? NamesPage::kFromList : kind == Divisions ? NamesPage::kDivisions : 0;
    initial.limit = kind == Divisions ? 9 : 0;
    SetState(initial);
}

QString controlNames::Caption() const
{
    switch (m_kind) {
    case FromList: return "From List";
    case Divisions: return "Division Names";
    default: return "Rpt. Groups";
    }
}

void controlNames::Load(const CWendaxDoc& doc, int slot)
{
    switch (m_kind) {
    case FromList: SetState(NamesPage::Load(doc, NamesPage::kFromList)); break;
    case Divisions: SetState(NamesPage::Load(doc, NamesPage::kDivisions, 9)); break;
    default: SetState(NamesPage::Load(doc, slot)); break;
    }
}

void controlNames::Save(CWendaxDoc& doc, int slot) const
{
    State s = Current();
    // A report group list is written to the slot being saved, whatever list it was loaded from.
    if (m_kind == ReportGroups) s.list = slot;
    NamesPage::Save(doc, s);
}

void controlNames::Fill(const State& s)
{
    m_noNames->setChecked(s.noNames);
    const NamesPage::Rows rows = NamesPage::Shown(s);
    for (int r = 0; r < NamesPage::kRows; ++r) {
        ShowInBox(m_names[r], ToQ(rows[r].name), NamesPage::kNameMax);
        ShowInBox(m_descriptions[r], ToQ(rows[r].description), NamesPage::kDescriptionMax);
        m_names[r]->setEnabled(rows[r].enabled);
        m_descriptions[r]->setEnabled(rows[r].enabled);
    }
    m_position->setText(ToQ(NamesPage::Position(s)));
    // Blocked so that setting the range and value does not fire valueChanged and scroll again from
    // inside Fill.
    const QSignalBlocker block(m_scroll);
    m_scroll->setRange(0, NamesPage::LastEntry(s));
    m_scroll->setValue(s.first);
    UpdateHint();
}

controlNames::State controlNames::Collect() const
{
    // Starts from the held state, so entries outside the six shown rows carry through; ReadBack
    // merges the rows into it.
    State s = m_state;
    s.noNames = m_noNames->isChecked();
    NamesPage::Rows rows;
    for (int r = 0; r < NamesPage::kRows; ++r) {
        rows[r].name = FromQ(m_names[r]->text());
        rows[r].description = FromQ(m_descriptions[r]->text());
    }
    NamesPage::ReadBack(s, rows);
    return s;
}

void controlNames::Scroll(NamesPage::Scroll how, int thumb)
{
    State s = Collect();
    NamesPage::ScrollTo(s, how, thumb);
    SetState(s);
}

void controlNames::UpdateHint()
{
    State s = m_state;
    s.entries.resize(std::max<size_t>(s.entries.size(), 1));
    // While the window starts at entry 0, this copy takes row 0's typed text as entry 0's name, so
    // the hint follows typing before Leave stores it. The resize makes sure an entry 0 exists even
    // when the list is empty.
    if (s.first == 0) s.entries[0].name = FromQ(m_names[0]->text());
    m_hint->setVisible(m_kind == ReportGroups && NamesPage::ShowHint(s));
}

QWidget* controlNames::FieldWidget(int field) const
{
    if (field >= 0 && field < NamesPage::kRows) return m_names[field];
    // With six rows, field ids 0 to 5 name the name boxes, ids 6 to 11 the description boxes, and
    // NoNames the check box.
    if (field >= NamesPage::kRows && field < 2 * NamesPage::kRows) return m_descriptions[field - NamesPage::kRows];
    if (field == NamesPage::NoNames) return m_noNames;
    return nullptr;
}
