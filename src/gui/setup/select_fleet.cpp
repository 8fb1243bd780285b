#include "setup/select_fleet.h"

#include "event/FleetChoice.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "setup/selectFleetBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cctype>

select_fleet::select_fleet(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Select Fleet Id(Letter)");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Available Fleet Ids", this));
    m_available = new QLabel(this);
    m_available->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_available);
    auto* row = new QHBoxLayout;
    m_letter = new selectFleetBox(this);
    m_letter->setFixedWidth(40);
    row->addWidget(new QLabel("Fleet Id", this));
    row->addWidget(m_letter);
    row->addStretch();
    layout->addLayout(row);
    m_all = new QCheckBox("All Available Fleets", this);
    m_all->setEnabled(false);
    layout->addWidget(m_all);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Typing a letter clears the box; ticking the box empties the letter.
    connect(m_letter, &QLineEdit::textEdited, this, [this] { m_all->setChecked(false); });
    connect(m_all, &QCheckBox::clicked, this, [this] { m_letter->clear(); });
    SetAvailability(EmptyFleetAvailability());
}

void select_fleet::SetAvailability(const std::string& availability)
{
    m_available->setText(ToQ(availability));
    m_availability = availability;
    for (char& c : m_availability) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void select_fleet::SetAllAvailable(bool checked)
{
    m_all->setEnabled(true);
    m_all->setChecked(checked);
}

void select_fleet::SetLetter(char letter) { m_letter->setText(QString(QChar(letter)).toUpper()); }

char select_fleet::Letter() const
{
    const QString t = m_letter->text().toUpper();
    return t.isEmpty() ? 0 : t[0].toLatin1();
}

bool select_fleet::AllChosen() const { return m_all->isChecked(); }

void select_fleet::accept()
{
    const std::string message = CheckFleetChoice(FromQ(m_letter->text().toUpper()), m_availability, AllChosen());
    if (!message.empty()) {
        ShowMessage(message);
        m_letter->setFocus();
        return;
    }
    QDialog::accept();
}
