#pragma once
// The Scoring page of the event and fleet sheet: "Use Event Default", the series scoring
// row, and with extended scoring the sheet of the three rows in its place. The event's
// page also edits the PHRF time-on-time values A and B.

#include "scoring/ScoringPage.h"
#include "setup/SheetPage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class controlScoreSet;
class scoreForm;

class controlScore : public StatePage<ScoringPage::State> {
    Q_OBJECT
public:
    explicit controlScore(QWidget* parent);

    QString Caption() const override { return "Scoring"; }
    void Load(const CWendaxDoc& doc, int slot) override;
    void Save(CWendaxDoc& doc, int slot) const override;
    WizardButtons Buttons() const override { return WizardButtons::BackNext; }

    // The sheet's option "Extended Scoring" changed (Update Tabs): the three rows' sheet
    // takes the place of the page's own boxes, or gives it back.
    void SetExtended(bool on);

    void Fill(const State& state) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    void OnEdited(int field);

    QCheckBox* m_useDefault;
    scoreForm* m_main;
    controlScoreSet* m_set;
    QGroupBox* m_phrf;
    QLineEdit* m_phrfA;
    QLineEdit* m_phrfB;
};
