/*
 * Shows SelectFromChoice's entries in a list under its caption; OK and a double-click both go
 * through accept. accept passes the selected row, or -1 when none is selected, to Choose, which
 * fills m_text. A refusal beeps and keeps the dialog open with focus on the list.
 */
#include "setup/selectFrom.h"

#include "platform/Prompter.h"
#include "platform/QtConvert.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

selectFrom::selectFrom(int kind, CWendaxDoc& doc, QWidget* parent) : QDialog(parent), m_choice(kind, doc)
{
    setWindowTitle(m_choice.Caption());
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    for (const std::string& entry : m_choice.Entries()) m_list->addItem(ToQ(entry));
    // InitialRow decides which row starts out selected.
    m_list->setCurrentRow(m_choice.InitialRow());
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void selectFrom::accept()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // Only the first selected item counts.
    const int row = selected.isEmpty() ? -1 : m_list->row(selected.front());
    if (!m_choice.Choose(row, &m_text)) {
        Beep();
        m_list->setFocus();
        return;
    }
    QDialog::accept();
}
