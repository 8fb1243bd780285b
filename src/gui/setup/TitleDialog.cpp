/*
 * Builds the four-box title editor of the event or one fleet and maps its boxes to and from
 * TitleEdit's state, with TitleEdit::Validate as the check. FieldWidget turns a refusal's field id
 * into the box to focus.
 */
#include "setup/TitleDialog.h"

#include "platform/QtConvert.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TitleDialog::TitleDialog(int slot, QWidget* parent) : StateDialog(parent)
{
    // Slot 1 gives "Class A", slot 2 "Class B" and so on, since '@' is the character just before
    // 'A'.
    setWindowTitle(slot == 0 ? QString("Event Title") : QString("Class %1 Title").arg(QChar('@' + slot)));
    auto* form = new QFormLayout(this);
    const char* captions[4] = {"Title line 1", "Title line 2", "Report / file name", "Footer"};
    // Both title lines and the footer take 60 characters and the file name base takes 12. The
    // index order must match TitleEdit's fields, since Fill, Collect and FieldWidget index
    // m_fields by those ids.
    const int limits[4] = {60, 60, 12, 60};
    for (int i = 0; i < 4; ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setMaxLength(limits[i]);
        // The texts go into semicolon-delimited records.
        m_fields[i]->setValidator(new QRegularExpressionValidator(QRegularExpression("[^;\\r\\n]*"), m_fields[i]));
        form->addRow(captions[i], m_fields[i]);
    }
    m_fields[0]->setMinimumWidth(360);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    check = TitleEdit::Validate;
}

void TitleDialog::Fill(const State& state)
{
    m_fields[TitleEdit::Line1]->setText(ToQ(state.line1));
    m_fields[TitleEdit::Line2]->setText(ToQ(state.line2));
    m_fields[TitleEdit::FileBase]->setText(ToQ(state.fileBase));
    m_fields[TitleEdit::Footer]->setText(ToQ(state.footer));
}

TitleDialog::State TitleDialog::Collect() const
{
    return {FromQ(m_fields[TitleEdit::Line1]->text()), FromQ(m_fields[TitleEdit::Line2]->text()),
            FromQ(m_fields[TitleEdit::FileBase]->text()), FromQ(m_fields[TitleEdit::Footer]->text())};
}

// Any id outside 0 to 3 gives null, so a refusal naming no box has no box to focus.
QWidget* TitleDialog::FieldWidget(int field) const { return field >= 0 && field < 4 ? m_fields[field] : nullptr; }
