/*
 * Builds the User Defined Data page: the userDefSet sheet sits above a one-row form for the
 * Registration Tab Name, and the page moves UserFieldEdit state between the document and these
 * widgets. Load passes the state read from the document to SetState. Fill and Collect move that
 * state between a State and the widgets, and the sheet supplies its pages. FieldWidget turns a
 * flat field number into a box on the sheet or the tab name box.
 */
#include "setup/controlUsrField.h"

#include "platform/QtConvert.h"
#include "platform/RefusalFocus.h"
#include "setup/userDef.h"
#include "setup/userDefSet.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

controlUsrField::controlUsrField(QWidget* parent) : StatePage(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_sheet = new userDefSet(this);
    layout->addWidget(m_sheet, 1);
    auto* form = new QFormLayout;
    m_tabName = new QLineEdit(this);
    m_tabName->setMaxLength(UserFieldEdit::kTabNameLimit);
    m_tabName->setMaximumWidth(160);
    form->addRow("Registration Tab Name", m_tabName);
    layout->addLayout(form);
    check = UserFieldEdit::Validate;
    connect(m_tabName, &QLineEdit::textEdited, this, &SheetPage::Changed);
}

void controlUsrField::Load(const CWendaxDoc& doc, int) { SetState(UserFieldEdit::Load(doc)); }

// The && short-circuits, so when the sheet's page in front refuses, StatePage::Leave is not run
// and the page stays.
bool controlUsrField::Leave() { return m_sheet->LeaveActive() && StatePage::Leave(); }

void controlUsrField::Save(CWendaxDoc& doc, int slot) const
{
    // The definitions and the tab name belong to the event.
    if (slot == 0) UserFieldEdit::Save(doc, Current());
}

void controlUsrField::Fill(const State& state)
{
    ShowInBox(m_tabName, ToQ(state.tabName), UserFieldEdit::kTabNameLimit);
    m_sheet->SetPages(state.pages);
}

controlUsrField::State controlUsrField::Collect() const
{
    State s;
    s.tabName = FromQ(m_tabName->text());
    s.pages = m_sheet->Pages();
    return s;
}

QWidget* controlUsrField::FieldWidget(int field) const
{
    if (field == UserFieldEdit::TabName) return m_tabName;
    // Negative numbers and numbers past TabName name no box here.
    if (field < 0 || field >= UserFieldEdit::TabName) return nullptr;
    // Field numbers below TabName are flat: field f is box f % kFieldsPerPage of sheet page f /
    // kFieldsPerPage. That page is brought to the front so its box can be shown and focused.
    const int page = field / UserFieldEdit::kFieldsPerPage;
    m_sheet->Show(page);
    return m_sheet->Page(page)->Box(field % UserFieldEdit::kFieldsPerPage);
}
