#pragma once
// The Series Tie page: the groups "First", "Second" and "Third", each with the rule
// buttons and "Include All Races", and "Use Event Default".

#include "scoring/TiePage.h"
#include "setup/SheetPage.h"

class QButtonGroup;
class QCheckBox;

class controlTie : public StatePage<TiePage::State> {
    Q_OBJECT
public:
    explicit controlTie(QWidget* parent);

    QString Caption() const override { return "Series Tie"; }
    void Load(const CWendaxDoc& doc, int slot) override;
    void Save(CWendaxDoc& doc, int slot) const override;

    void Fill(const State& state) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    QCheckBox* m_useDefault;
    QButtonGroup* m_rules[3];
    QCheckBox* m_allRaces[3];
};
