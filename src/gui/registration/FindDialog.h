#pragma once
// The find dialog ("Find Boat or Skipper") of every list with Find and Next: a pattern,
// four search modes and Continue Search, which editing the pattern or choosing a mode
// clears.

#include "platform/StateDialog.h"
#include "event/FindDialogState.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class FindDialog : public StateDialog<FindDialogState> {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent = nullptr);

    void Fill(const State& s) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int) const override;

private:
    QLineEdit* m_pattern;
    QRadioButton* m_modes[4];
    QCheckBox* m_continue;
};
