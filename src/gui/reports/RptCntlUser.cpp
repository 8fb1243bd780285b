/*
 * Dialog for the user data report settings. The constructor builds a header line, five format
 * radios and five field boxes, installs UserDataSettings::Validate as the check, and fills
 * everything from UserDataSettings::Load(doc). Fill keeps the whole state in m_offer and shows it.
 * Collect starts from m_offer, so field names and the usable flags pass through unchanged; it then
 * lays the header, chosen format and shown flags over them. FieldWidget maps a settings field
 * number to the widget that shows it.
 */
#include "reports/RptCntlUser.h"

#include "platform/QtConvert.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

RptCntlUser::RptCntlUser(const CWendaxDoc& doc, QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("User Data Report Control");
    auto* layout = new QVBoxLayout(this);
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(new QLabel("Report Header", this));
    m_header = new QLineEdit(this);
    headerRow->addWidget(m_header);
    layout->addLayout(headerRow);

    auto* columns = new QHBoxLayout;
    auto* formatBox = new QGroupBox(this);
    auto* formatLayout = new QVBoxLayout(formatBox);
    // Radio i stands for format i + 1, so the formats are numbered 1 to 5.
    static const char* const kFormats[5] = {"Summary Only", "Data Only", "Data + Summary", "All Registered",
                                            "Registered + Summary"};
    for (int i = 0; i < 5; ++i) {
        m_formats[i] = new QRadioButton(kFormats[i], formatBox);
        formatLayout->addWidget(m_formats[i]);
    }
    columns->addWidget(formatBox);
    auto* fieldBox = new QGroupBox(this);
    auto* fieldLayout = new QVBoxLayout(fieldBox);
    for (int i = 0; i < 5; ++i) {
        m_fields[i] = new QCheckBox(fieldBox);
        fieldLayout->addWidget(m_fields[i]);
    }
    columns->addWidget(fieldBox);
    layout->addLayout(columns);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    check = UserDataSettings::Validate;
    Fill(UserDataSettings::Load(doc));
}

void RptCntlUser::Fill(const State& state)
{
    m_offer = state;
    m_header->setText(ToQ(state.header));
    // A format outside 1..5 leaves every radio unchecked; Collect then keeps m_offer's format.
    for (int i = 0; i < 5; ++i) m_formats[i]->setChecked(state.format == i + 1);
    for (size_t i = 0; i < 5; ++i) {
        m_fields[i]->setText(ToQ(state.names[i]));
        m_fields[i]->setChecked(state.shown[i]);
        // A disabled box still shows its shown flag, and Collect still reads it back.
        m_fields[i]->setEnabled(state.usable[i]);
    }
}

RptCntlUser::State RptCntlUser::Collect() const
{
    State s = m_offer;
    s.header = FromQ(m_header->text());
    for (int i = 0; i < 5; ++i)
        if (m_formats[i]->isChecked()) s.format = i + 1;
    for (size_t i = 0; i < 5; ++i) s.shown[i] = m_fields[i]->isChecked();
    return s;
}

QWidget* RptCntlUser::FieldWidget(int field) const
{
    using namespace UserDataSettings;
    if (field == Header) return m_header;
    // The format group is represented by its first radio.
    if (field == Format) return m_formats[0];
    // UserField1 to UserField1 + 4 map to boxes 0 to 4; for example, UserField1 + 2 gives the
    // third box.
    if (field >= UserField1 && field < UserField1 + 5) return m_fields[field - UserField1];
    return nullptr;
}
