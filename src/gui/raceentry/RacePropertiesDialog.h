#pragma once
// The race properties dialog ("Race Properties"): the race's title lines, name and comment.

#include "platform/StateDialog.h"
#include "race/RacePropertiesState.h"

class QLineEdit;

class RacePropertiesDialog : public StateDialog<RacePropertiesState> {
    Q_OBJECT
public:
    explicit RacePropertiesDialog(QWidget* parent = nullptr);

    void Fill(const State& s) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    QLineEdit* m_boxes[4];
};
