#pragma once
// The user data report's settings dialog ("User Data Report Control"): a header text,
// the table format and the user fields shown. Its data is UserDataSettings'.

#include "platform/StateDialog.h"
#include "reports/UserDataSettings.h"

class CWendaxDoc;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class RptCntlUser : public StateDialog<UserDataSettings::State> {
public:
    // Starts with UserDataSettings::Load(doc).
    explicit RptCntlUser(const CWendaxDoc& doc, QWidget* parent = nullptr);

    // Each field box carries the field's name and is disabled for a field that cannot be used.
    void Fill(const State& state) override;
    State Collect() const override;

protected:
    QWidget* FieldWidget(int field) const override;

private:
    QLineEdit* m_header;
    QRadioButton* m_formats[5];
    QCheckBox* m_fields[5];
    State m_offer;  // the names and usable fields last shown
};
