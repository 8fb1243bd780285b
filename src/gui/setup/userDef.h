#pragma once
// One page of the user field sheet ("User Def."): the name, type, size, default value
// and control string of one user-defined registration field.

#include "event/UserFieldEdit.h"
#include "setup/SheetPage.h"

class QButtonGroup;
class QLineEdit;
class QSpinBox;

class userDef : public StatePage<UserFieldEdit::Page> {
public:
    // `field` 0 to 4.
    userDef(int field, QWidget* parent = nullptr);

    QString Caption() const override;
    void Load(const CWendaxDoc& doc, int slot) override;
    void Save(CWendaxDoc& doc, int slot) const override;

    void Fill(const State& state) override;
    State Collect() const override;
    // The box of a UserFieldEdit::Field of this page.
    QWidget* Box(int box) const;

protected:
    QWidget* FieldWidget(int field) const override { return Box(field % UserFieldEdit::kFieldsPerPage); }

private:
    int m_field;
    QLineEdit* m_name;
    QButtonGroup* m_kind;
    QLineEdit* m_size;
    QLineEdit* m_default;
    QLineEdit* m_control;
};
