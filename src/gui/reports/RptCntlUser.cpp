#include "reports/RptCntlUser.h"

#include "event/CWendaxDoc.h"
#include "platform/QtConvert.h"
#include "reports/UserDataReport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

RptCntlUser::RptCntlUser(const CWendaxDoc& doc, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("User Data Report Control");
    const std::string start = kUserDataDialogSettings;
    auto* layout = new QVBoxLayout(this);
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(new QLabel("Report Header", this));
    m_header = new QLineEdit(this);
    headerRow->addWidget(m_header);
    layout->addLayout(headerRow);

    auto* columns = new QHBoxLayout;
    auto* formatBox = new QGroupBox(this);
    auto* formatLayout = new QVBoxLayout(formatBox);
    static const char* const kFormats[5] = {"Summary Only", "Data Only", "Data + Summary", "All Registered",
                                            "Registered + Summary"};
    for (int i = 0; i < 5; ++i) {
        m_formats[i] = new QRadioButton(kFormats[i], formatBox);
        m_formats[i]->setChecked(start[0] == '1' + i);
        formatLayout->addWidget(m_formats[i]);
    }
    columns->addWidget(formatBox);
    auto* fieldBox = new QGroupBox(this);
    auto* fieldLayout = new QVBoxLayout(fieldBox);
    for (int i = 0; i < 5; ++i) {
        const UserFieldDef& def = doc.userFields[i];
        const QString label = def.name.empty() ? QString("User Data %1").arg(i + 1) : ToQ(def.name);
        m_fields[i] = new QCheckBox(label, fieldBox);
        m_fields[i]->setChecked(start[static_cast<size_t>(i) + 1] == 'T');
        m_fields[i]->setEnabled(def.InUse() && def.kind != 'S');
        fieldLayout->addWidget(m_fields[i]);
    }
    columns->addWidget(fieldBox);
    layout->addLayout(columns);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::string RptCntlUser::Settings() const
{
    std::string s(1, kUserDataDialogSettings[0]);
    for (int i = 0; i < 5; ++i)
        if (m_formats[i]->isChecked()) s[0] = static_cast<char>('1' + i);
    for (QCheckBox* box : m_fields) s += box->isEnabled() && box->isChecked() ? 'T' : 'F';
    return s;
}

std::string RptCntlUser::Header() const { return FromQ(m_header->text()); }
