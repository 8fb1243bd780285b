#pragma once
// The user data report's settings dialog ("User Data Report Control"): a header text,
// the table format and the user fields shown.

#include <QDialog>

#include <string>

class CWendaxDoc;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class RptCntlUser : public QDialog {
    Q_OBJECT
public:
    // Starts with kUserDataDialogSettings; each field box carries the field's name and is
    // disabled for a field that is not used or only a space to fill in.
    explicit RptCntlUser(const CWendaxDoc& doc, QWidget* parent = nullptr);

    // Format digit and 'T' / 'F' for user fields 1 to 5 (a disabled box reads 'F').
    std::string Settings() const;
    std::string Header() const;

    QLineEdit* HeaderBox() const { return m_header; }
    QRadioButton* FormatButton(int digit) const { return m_formats[digit - 1]; }  // 1 to 5
    QCheckBox* FieldBox(int field) const { return m_fields[field - 1]; }          // 1 to 5

private:
    QLineEdit* m_header;
    QRadioButton* m_formats[5];
    QCheckBox* m_fields[5];
};
