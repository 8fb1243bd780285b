#pragma once
// A title record editor: title lines 1 and 2, the report and file name base and the
// footer of the event or of one fleet. Its data and check are TitleEdit's.

#include "event/TitleEdit.h"
#include "platform/StateDialog.h"

class QLineEdit;

class TitleDialog : public StateDialog<TitleEdit::State> {
public:
    explicit TitleDialog(int slot, QWidget* parent = nullptr);

    void Fill(const State& state) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    QLineEdit* m_fields[4];  // in the order of TitleEdit::Field
};
