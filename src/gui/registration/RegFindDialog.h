#pragma once
// "Find Boat or Skipper": the pattern, the four search modes and Continue Search.

#include "event/RegBrowser.h"
#include "platform/StateDialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class RegFindDialog : public StateDialog<RegFindState> {
public:
    explicit RegFindDialog(QWidget* parent);
    void Fill(const RegFindState& state) override;
    RegFindState Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    QLineEdit* m_pattern;
    QRadioButton* m_modes[4];
    QCheckBox* m_continue;
};
