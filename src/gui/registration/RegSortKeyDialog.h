#pragma once
// "Select Sort Order": Custom with three levels, or one of the four standard orders.

#include "event/RegSortKey.h"
#include "platform/StateDialog.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

class RegSortKeyDialog : public StateDialog<RegSortKeyState> {
public:
    explicit RegSortKeyDialog(QWidget* parent);
    void Fill(const RegSortKeyState& state) override;
    RegSortKeyState Collect() const override;

private:
    QRadioButton* m_choice[5];
    QComboBox* m_key[3];
    QCheckBox* m_decreasing[3];
};
