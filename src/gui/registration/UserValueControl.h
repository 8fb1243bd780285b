#pragma once
// The control of one user-defined registration field: a text box for User Text and
// Number fields (digits only for Number, as many characters as the field's size, its
// control string to the right), or a row of check boxes / radio buttons for Ck Box and
// Radio fields (one per box of the size, captioned from the control string), whose
// value is a string of one 'T' or 'F' per box.

#include <QWidget>

#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
struct UserFieldDef;

class UserValueControl : public QWidget {
    Q_OBJECT
public:
    // Null for a field kind without a control (Space, Not Used).
    static UserValueControl* Make(const UserFieldDef& def, QWidget* parent);

    void SetValue(const std::string& value);
    std::string Value() const;

signals:
    void Changed();

private:
    UserValueControl(const UserFieldDef& def, QWidget* parent);

    QLineEdit* m_text = nullptr;
    std::vector<QAbstractButton*> m_boxes;
    QButtonGroup* m_group = nullptr;
};
