/*
 * Builds one user field definition page and moves a UserFieldEdit::Page through its boxes. The
 * page's index m_field is fixed at construction and written into every collected state. The tab
 * caption comes from the stored state, or from UserFieldEdit::TabCaption when that is empty. Load
 * and Save reach UserFieldEdit by field index and ignore the slot, and UserFieldEdit::ValidatePage
 * serves as the page check.
 */
#include "setup/userDef.h"

#include "platform/QtConvert.h"
#include "platform/RefusalFocus.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

userDef::userDef(int field, QWidget* parent) : StatePage(parent), m_field(field)
{
    auto* form = new QFormLayout(this);
    m_name = new QLineEdit(this);
    m_name->setMaxLength(UserFieldEdit::kNameLimit);
    form->addRow("Name", m_name);

    auto* type = new QGroupBox("Type", this);
    auto* grid = new QGridLayout(type);
    m_kind = new QButtonGroup(this);
    const char* captions[6] = {"Not Used", "Space", "Ck Box", "Radio", "User Text", "Number"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(captions[i], type);
        m_kind->addButton(b, i);
        // The buttons form two rows of three: id i goes to row i / 3, column i % 3, so id 4 (User
        // Text) lands at row 1, column 1.
        grid->addWidget(b, i / 3, i % 3);
    }
    form->addRow(type);

    // An unsigned number; its range depends on the type and is checked on leaving.
    m_size = new QLineEdit(this);
    m_size->setMaxLength(3);
    // The validator lets only digits be typed, and an empty box also passes.
    m_size->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_size));
    m_size->setMaximumWidth(60);
    form->addRow("Size", m_size);
    m_default = new QLineEdit(this);
    form->addRow("Default Value", m_default);
    m_control = new QLineEdit(this);
    form->addRow("Control String", m_control);
    check = UserFieldEdit::ValidatePage;
    // The field index is in the state before any state is loaded.
    m_state.field = field;
}

// The caption follows the tab of the current state.
QString userDef::Caption() const { return ToQ(Current().tab); }

void userDef::Load(const CWendaxDoc& doc, int) { SetState(UserFieldEdit::LoadPage(doc, m_field)); }

void userDef::Save(CWendaxDoc& doc, int) const { UserFieldEdit::SavePage(doc, Current()); }

void userDef::Fill(const State& state)
{
    ShowInBox(m_name, ToQ(state.name), UserFieldEdit::kNameLimit);
    // A kind with no matching button leaves the earlier choice checked.
    if (QAbstractButton* b = m_kind->button(state.kind)) b->setChecked(true);
    m_size->setText(QString::number(state.size));
    m_default->setText(ToQ(state.defaultValue));
    m_control->setText(ToQ(state.control));
}

userDef::State userDef::Collect() const
{
    State s;
    s.field = m_field;
    s.name = FromQ(m_name->text());
    s.kind = m_kind->checkedId() < 0 ? UserFieldEdit::NotUsed : m_kind->checkedId();
    // Digits only; a number too long for an int is out of every range anyway.
    const QString size = m_size->text();
    // Up to six digits fit an int, so toInt cannot overflow; longer text becomes 999999 instead.
    // An empty box gives 0, and "12" gives 12.
    s.size = size.size() > 6 ? 999999 : size.toInt();
    s.defaultValue = FromQ(m_default->text());
    s.control = FromQ(m_control->text());
    // While the stored tab is empty, the caption is built from the name in the box.
    s.tab = m_state.tab.empty() ? UserFieldEdit::TabCaption(s.name, m_field) : m_state.tab;
    return s;
}

QWidget* userDef::Box(int box) const
{
    switch (box) {
    case UserFieldEdit::Name: return m_name;
    // With no kind checked, the first button takes the focus.
    case UserFieldEdit::Type: return m_kind->checkedButton() ? m_kind->checkedButton() : m_kind->button(0);
    case UserFieldEdit::Size: return m_size;
    case UserFieldEdit::Default: return m_default;
    case UserFieldEdit::Control: return m_control;
    default: return nullptr;
    }
}
