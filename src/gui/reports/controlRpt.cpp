/*
 * The Report Control page: a "Use Event Default" box above four tabs, one reportOptionsPage per
 * entry of ReportControlPage::kKinds. Any edit on a tab collects the whole state and runs
 * ReportControlPage::Edited on it. Reset restores one tab's kind, then edits and refills all tabs.
 * Load and Save go through ReportControlPage for a document slot. Collect lays the widget values
 * over Current().
 */
#include "reports/controlRpt.h"

#include "event/CWendaxDoc.h"
#include "reports/reportOptionsPage.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

controlRpt::controlRpt(QWidget* parent) : StatePage(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_useDefault = new QCheckBox("Use Event Default", this);
    layout->addWidget(m_useDefault);
    m_sheet = new QTabWidget(this);
    for (int k = 0; k < 4; ++k) {
        m_tabs[k] = new reportOptionsPage(ReportControlPage::kKinds[k], m_sheet);
        m_sheet->addTab(m_tabs[k], m_tabs[k]->Caption());
        // Edited may change useDefault, so only that box is updated; the tabs are not refilled
        // while the user is editing one.
        connect(m_tabs[k], &reportOptionsPage::Edited, this, [this] {
            State s = Collect();
            ReportControlPage::Edited(s);
            m_useDefault->setChecked(s.useDefault);
        });
        connect(m_tabs[k], &reportOptionsPage::ResetClicked, this, [this, k] {
            State s = Collect();
            // Reset changes tab k's options, and Edited then adjusts the rest of the state. A full
            // Fill shows both results, including the Reset buttons' enabled state.
            ReportControlPage::Reset(s, k);
            ReportControlPage::Edited(s);
            Fill(s);
        });
    }
    layout->addWidget(m_sheet);
    layout->addStretch();
    // Until it is loaded the page shows what a new event starts with.
    static const CWendaxDoc kNewEvent;
    SetState(ReportControlPage::Load(kNewEvent, 0));
}

void controlRpt::Load(const CWendaxDoc& doc, int slot) { SetState(ReportControlPage::Load(doc, slot)); }

void controlRpt::Save(CWendaxDoc& doc, int slot) const { ReportControlPage::Save(doc, slot, Current()); }

void controlRpt::Fill(const State& s)
{
    // The box can only be changed when the state is for a fleet.
    m_useDefault->setEnabled(s.fleet);
    m_useDefault->setChecked(s.useDefault);
    // Tab k's Reset button is enabled only when reset[k] holds something to restore.
    for (int k = 0; k < 4; ++k) m_tabs[k]->SetOptions(s.options[k], !s.reset[k].empty());
}

ReportControlPage::State controlRpt::Collect() const
{
    State s = Current();
    s.useDefault = m_useDefault->isChecked();
    for (int k = 0; k < 4; ++k) s.options[k] = m_tabs[k]->Options();
    return s;
}

// Every field number maps to the one checkbox.
QWidget* controlRpt::FieldWidget(int) const { return m_useDefault; }
