/*
 * Holds three scoreForm tabs, one for each inner row of ScoringPage::State, each built from
 * InnerForm(i). Edits from a tab are re-emitted with the field mapped through InnerField(i, box),
 * and Box reverses that mapping.
 */
#include "scoring/controlScoreSet.h"

#include "scoring/scoreForm.h"

controlScoreSet::controlScoreSet(QWidget* parent) : QTabWidget(parent)
{
    for (int i = 0; i < 3; ++i) {
        m_pages[i] = new scoreForm(ScoringPage::InnerForm(i), this);
        addTab(m_pages[i], ScoringPage::kInnerCaptions[i]);
        connect(m_pages[i], &scoreForm::Edited, this,
                [this, i](int box) { emit Edited(ScoringPage::InnerField(i, box)); });
    }
}

void controlScoreSet::Fill(const ScoringPage::State& state)
{
    for (int i = 0; i < 3; ++i) m_pages[i]->Fill(state.inner[i]);
}

void controlScoreSet::Collect(ScoringPage::State& state) const
{
    for (int i = 0; i < 3; ++i) state.inner[i] = m_pages[i]->Collect(state.inner[i]);
}

QWidget* controlScoreSet::Box(int field)
{
    // Fields kFieldCount to 2 × kFieldCount − 1 give tab 0; anything below kFieldCount gives −1
    // and returns null.
    const int i = field / ScoringPage::kFieldCount - 1;
    if (i < 0 || i > 2) return nullptr;
    setCurrentIndex(i);
    return m_pages[i]->Box(field % ScoringPage::kFieldCount);
}
