#pragma once
// The race number dialog ("Enter Race Number Desired"): a race or file number 1 to 99.
// Its data and check are RaceNumberChoice's.

#include "platform/StateDialog.h"
#include "race/RaceNumberChoice.h"

class QCheckBox;
class QSpinBox;

class RaceNumber : public StateDialog<RaceNumberChoice::State> {
public:
    explicit RaceNumber(QWidget* parent = nullptr);

    void Fill(const State& state) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    QSpinBox* m_number;
    QCheckBox* m_allRaces;
};
