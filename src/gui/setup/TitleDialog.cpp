#include "setup/TitleDialog.h"

#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "records/SRecord.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TitleDialog::TitleDialog(int slot, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(slot == 0 ? QString("Event Title") : QString("Class %1 Title").arg(QChar('@' + slot)));
    auto* form = new QFormLayout(this);
    const char* captions[4] = {"Title line 1", "Title line 2", "Report / file name", "Footer"};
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
}

void TitleDialog::Load(const SRecord* title)
{
    for (int i = 0; i < 4; ++i) m_fields[i]->setText(title ? ToQ(title->Get(i)) : QString());
}

void TitleDialog::Save(SRecord& title) const
{
    for (int i = 0; i < 4; ++i) title.Set(i, FromQ(m_fields[i]->text().trimmed()));
}

void TitleDialog::accept()
{
    if (m_fields[2]->text().trimmed().isEmpty()) {
        ShowMessage("The report and file name is required");
        m_fields[2]->setFocus();
        return;
    }
    QDialog::accept();
}
