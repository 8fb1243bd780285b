/*
 * Shows one slot's scoring state in "Use Event Default", a single scoreForm row, the three-row
 * controlScoreSet and the PHRF A and B boxes. Every edit goes through the state: Collect reads the
 * widgets over Current(), ScoringPage::Edited adjusts the state for the changed field, and Fill
 * writes it back. The extended flag decides whether the single row or the three-row set is shown,
 * and which of them Collect reads. For that reason SetExtended collects before it flips the flag,
 * so values typed into the editor being hidden are kept.
 */
#include "scoring/controlScore.h"

#include "event/CWendaxDoc.h"
#include "platform/QtConvert.h"
#include "scoring/controlScoreSet.h"
#include "scoring/scoreForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* ValueBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(12);
    // Wide enough for ten digits plus a margin; input itself is capped at 12 characters.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance("0000000000") + 12);
    return e;
}

}  // namespace

controlScore::controlScore(QWidget* parent) : StatePage(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_useDefault = new QCheckBox("Use Event Default", this);
    layout->addWidget(m_useDefault);
    m_main = new scoreForm(ScoringPage::Form::Sheet, this);
    layout->addWidget(m_main);
    m_set = new controlScoreSet(this);
    layout->addWidget(m_set);
    m_phrf = new QGroupBox("PHRF Time on Time", this);
    auto* phrf = new QFormLayout(m_phrf);
    m_phrfA = ValueBox(m_phrf);
    m_phrfB = ValueBox(m_phrf);
    phrf->addRow("Corrected = Elapsed x A / (B + Rating)   A", m_phrfA);
    phrf->addRow("B", m_phrfB);
    layout->addWidget(m_phrf);
    layout->addStretch();
    check = ScoringPage::Validate;
    // Until it is loaded the page shows what a new event starts with.
    static const CWendaxDoc kNewEvent;
    SetState(ScoringPage::Load(kNewEvent, 0));
    connect(m_main, &scoreForm::Edited, this, &controlScore::OnEdited);
    connect(m_set, &controlScoreSet::Edited, this, &controlScore::OnEdited);
}

// `field` comes from scoreForm or, for the inner rows, is already mapped through
// ScoringPage::InnerField by controlScoreSet.
void controlScore::OnEdited(int field)
{
    State s = Collect();
    ScoringPage::Edited(s, field);
    // Fill rewrites the PHRF boxes and the row boxes only where their text differs, so the box
    // being typed in keeps its cursor.
    Fill(s);
}

void controlScore::SetExtended(bool on)
{
    State s = Collect();
    s.extended = on;
    SetState(s);
}

void controlScore::Load(const CWendaxDoc& doc, int slot) { SetState(ScoringPage::Load(doc, slot)); }

void controlScore::Save(CWendaxDoc& doc, int slot) const { ScoringPage::Save(doc, slot, Current()); }

void controlScore::Fill(const State& s)
{
    // Only a fleet's page can use the event default; on the event's page the box is shown but
    // disabled.
    m_useDefault->setEnabled(s.fleet);
    m_useDefault->setChecked(s.useDefault);
    // With extended scoring the sheet of the three rows takes the place of the page's own boxes.
    m_main->setVisible(!s.extended);
    m_main->setEnabled(!s.extended);
    m_set->setVisible(s.extended);
    m_main->Fill(s.main);
    m_set->Fill(s);
    // The PHRF group appears only when s.phrf is set.
    m_phrf->setVisible(s.phrf);
    if (m_phrfA->text() != ToQ(s.phrfA)) m_phrfA->setText(ToQ(s.phrfA));
    if (m_phrfB->text() != ToQ(s.phrfB)) m_phrfB->setText(ToQ(s.phrfB));
}

ScoringPage::State controlScore::Collect() const
{
    State s = Current();
    s.useDefault = m_useDefault->isChecked();
    // Only the editor on show is read; the hidden one's values stay as they are in Current().
    if (s.extended) m_set->Collect(s);
    else s.main = m_main->Collect(s.main);
    // A hidden PHRF group does not overwrite the stored A and B.
    if (s.phrf) {
        s.phrfA = FromQ(m_phrfA->text());
        s.phrfB = FromQ(m_phrfB->text());
    }
    return s;
}

QWidget* controlScore::FieldWidget(int field) const
{
    if (field == ScoringPage::UseDefault) return m_useDefault;
    if (field == ScoringPage::PhrfA) return m_phrfA;
    if (field == ScoringPage::PhrfB) return m_phrfB;
    // Fields from kFieldCount up belong to the inner rows; controlScoreSet::Box also switches to
    // that row's tab.
    if (field >= ScoringPage::kFieldCount) return m_set->Box(field);
    return m_main->Box(field);
}
