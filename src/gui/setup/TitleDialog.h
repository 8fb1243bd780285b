#pragma once
// A title record editor: title lines 1 and 2, the report and file name base and the
// footer of the event or of one fleet.

#include <QDialog>

class QLineEdit;
class SRecord;

class TitleDialog : public QDialog {
    Q_OBJECT
public:
    explicit TitleDialog(int slot, QWidget* parent = nullptr);

    void Load(const SRecord* title);
    void Save(SRecord& title) const;
    // 0 title line 1, 1 title line 2, 2 file name base, 3 footer.
    QLineEdit* Field(int i) const { return m_fields[i]; }

    void accept() override;

private:
    QLineEdit* m_fields[4];
};
