/*
 * Edits a slot's score codes through a fixed window of kRows rows, and a scroll bar moves that
 * window over the full list held in ScoreCodePage::State. The widgets only ever hold the window.
 * Collect copies the row boxes over Current() into s.rows, ScoreCodePage::Scrolled works out the
 * new window from the bar's action, and SetState shows the result. Typing goes through
 * ScoreCodePage::Edited, and only its "No Score Code Overrides Defined" tick is reflected back.
 * ScoreCodePage also supplies the validator, the starting state and the position text.
 */
#include "scoring/controlScoreCode.h"

#include "event/CWendaxDoc.h"
#include "platform/QtConvert.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

using ScoreCodePage::kRows;

controlScoreCode::controlScoreCode(QWidget* parent) : StatePage(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QHBoxLayout;
    auto* grid = new QGridLayout;
    const char* const heads[] = {"Code", "Name", "Formula", "Hold Place", "Excludable", "Entry"};
    // Headers sit in grid row 0, so code row r goes in grid row r + 1.
    for (int c = 0; c < 6; ++c) grid->addWidget(new QLabel(heads[c], this), 0, c);
    for (int r = 0; r < kRows; ++r) {
        RowBoxes& b = m_rows[r];
        b.code = new QLineEdit(this);
        b.code->setMaxLength(3);
        // Codes take at most three characters; the box is sized for four wide letters plus a
        // margin.
        b.code->setFixedWidth(b.code->fontMetrics().horizontalAdvance("WWWW") + 12);
        b.name = new QLineEdit(this);
        b.name->setMaxLength(200);
        b.name->setMinimumWidth(b.name->fontMetrics().horizontalAdvance("Did Not Finish, Rule 00") + 12);
        b.formula = new QLineEdit(this);
        b.formula->setMaxLength(scoreTab::kFormulaLimit);
        b.formula->setMinimumWidth(b.formula->fontMetrics().horizontalAdvance("P+(E%20)^(E+1)") + 12);
        b.holdPlace = new QCheckBox(this);
        b.excludable = new QCheckBox(this);
        b.entry = new QCheckBox(this);
        QWidget* boxes[] = {b.code, b.name, b.formula, b.holdPlace, b.excludable, b.entry};
        // The three check boxes (columns 3 to 5) are centred under their headers.
        for (int c = 0; c < 6; ++c) grid->addWidget(boxes[c], r + 1, c, c >= 3 ? Qt::AlignHCenter : Qt::Alignment());
        for (QLineEdit* e : {b.code, b.name, b.formula})
            connect(e, &QLineEdit::textEdited, this, [this] { OnEdited(); });
        for (QCheckBox* c : {b.holdPlace, b.excludable, b.entry})
            connect(c, &QCheckBox::clicked, this, [this] { OnEdited(); });
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    rows->addLayout(grid);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setSingleStep(1);
    // The bar's own value is not read for line and page steps; each action is translated into a
    // ScoreCodePage::Scroll below.
    m_scroll->setPageStep(2);
    rows->addWidget(m_scroll);
    layout->addLayout(rows);
    auto* bottom = new QHBoxLayout;
    m_noOverrides = new QCheckBox("No Score Code Overrides Defined", this);
    bottom->addWidget(m_noOverrides);
    bottom->addStretch();
    m_position = new QLabel(this);
    bottom->addWidget(m_position);
    layout->addLayout(bottom);
    layout->addStretch();
    check = ScoreCodePage::Validate;
    // Until it is loaded the page shows what a new event starts with.
    static const CWendaxDoc kNewEvent;
    SetState(ScoreCodePage::Load(kNewEvent, 0));

    // When actionTriggered fires, sliderPosition already holds the moved thumb but the value has
    // not changed yet, so a drag passes the new thumb position.
    connect(m_scroll, &QScrollBar::actionTriggered, this, [this](int action) {
        using S = ScoreCodePage::Scroll;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: Scroll(S::LineDown); break;
        case QAbstractSlider::SliderSingleStepSub: Scroll(S::LineUp); break;
        case QAbstractSlider::SliderPageStepAdd: Scroll(S::PageDown); break;
        case QAbstractSlider::SliderPageStepSub: Scroll(S::PageUp); break;
        case QAbstractSlider::SliderMove: Scroll(S::Thumb, m_scroll->sliderPosition()); break;
        // Actions such as jumping to the minimum or maximum are ignored.
        default: break;
        }
    });
}

void controlScoreCode::Scroll(ScoreCodePage::Scroll how, int thumb)
{
    State s = Collect();
    // Collecting first keeps typed row values in the state before the window moves away from them.
    ScoreCodePage::Scrolled(s, how, thumb);
    SetState(s);
}

void controlScoreCode::OnEdited()
{
    State s = Collect();
    ScoreCodePage::Edited(s);
    // Only the overrides tick is refreshed; the rows keep exactly what was typed.
    m_noOverrides->setChecked(s.noOverrides);
}

void controlScoreCode::Load(const CWendaxDoc& doc, int slot) { SetState(ScoreCodePage::Load(doc, slot)); }

void controlScoreCode::Save(CWendaxDoc& doc, int slot) const { ScoreCodePage::Save(doc, slot, Current()); }

void controlScoreCode::Fill(const State& s)
{
    m_noOverrides->setChecked(s.noOverrides);
    for (int r = 0; r < kRows; ++r) {
        const ScoreCodePage::Row& row = s.rows[r];
        RowBoxes& b = m_rows[r];
        b.code->setText(ToQ(row.code));
        b.name->setText(ToQ(row.name));
        b.formula->setText(ToQ(row.formula));
        b.holdPlace->setChecked(row.holdPlace);
        b.excludable->setChecked(row.excludable);
        b.entry->setChecked(row.entry);
    }
    // The blocker stops the bar from signalling while range and position are set from the state.
    const QSignalBlocker block(m_scroll);
    // The range runs to codes.size(), so with 10 codes the thumb can stand anywhere from 0 to 10.
    m_scroll->setRange(0, static_cast<int>(s.codes.size()));
    m_scroll->setSliderPosition(s.top);
    // Position and value are both set so the thumb and the value agree with s.top.
    m_scroll->setValue(s.top);
    m_position->setText(ToQ(ScoreCodePage::PositionText(s)));
}

ScoreCodePage::State controlScoreCode::Collect() const
{
    State s = Current();
    s.noOverrides = m_noOverrides->isChecked();
    for (int r = 0; r < kRows; ++r) {
        const RowBoxes& b = m_rows[r];
        // Fields are listed in the order of ScoreCodePage::Row: code, name, formula, hold place,
        // excludable, entry.
        s.rows[r] = {FromQ(b.code->text()),    FromQ(b.name->text()),     FromQ(b.formula->text()),
                     b.holdPlace->isChecked(), b.excludable->isChecked(), b.entry->isChecked()};
    }
    return s;
}

QWidget* controlScoreCode::FieldWidget(int field) const
{
    if (field == ScoreCodePage::NoOverrides) return m_noOverrides;
    if (field == ScoreCodePage::ScrollBar) return m_scroll;
    // Row fields are numbered from kFirstRowField, row by row: i / kColumns picks the row and i %
    // kColumns the column, so with six columns i = 8 is the second row's formula box.
    const int i = field - ScoreCodePage::kFirstRowField;
    // Numbers outside the rows map to no widget.
    if (i < 0 || i >= kRows * ScoreCodePage::kColumns) return nullptr;
    const RowBoxes& b = m_rows[i / ScoreCodePage::kColumns];
    QWidget* boxes[] = {b.code, b.name, b.formula, b.holdPlace, b.excludable, b.entry};
    return boxes[i % ScoreCodePage::kColumns];
}
