/*
 * Shows one fleet's check-in list as check boxes, together with a box for adding unknown boats and
 * the count checked in. Every change goes through the core CheckinDialogState: a tick calls
 * SetChecked on the kept state, and Add Unknown calls AddUnknown on the collected state. After
 * either one, the whole list is rebuilt by Fill, so the list rows and the state's items stay index
 * for index alike. m_filling marks the rebuild so the item signals it raises are ignored.
 */
#include "raceentry/CheckinDialog.h"

#include "platform/QtConvert.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

CheckinDialog::CheckinDialog(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Fleet Checkin");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Fleet:", this), 0, 0);
    m_fleet = new QLabel(this);
    grid->addWidget(m_fleet, 0, 1);
    m_title = new QLabel(this);
    grid->addWidget(m_title, 0, 2, 1, 2);
    m_list = new QListWidget(this);
    m_list->setMinimumSize(260, 300);
    grid->addWidget(m_list, 1, 0, 1, 4);
    m_add = new QPushButton("Add Unknown", this);
    m_add->setAutoDefault(false);
    // Enabled only while the unknown box has text (see the textChanged connection below).
    m_add->setEnabled(false);
    m_unknown = new QLineEdit(this);
    m_unknown->setMaxLength(30);
    grid->addWidget(m_add, 2, 0, 1, 2);
    grid->addWidget(m_unknown, 2, 2, 1, 2);
    m_count = new QLabel(this);
    grid->addWidget(m_count, 3, 0);
    grid->addWidget(new QLabel("Boats Checked In", this), 3, 1, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CheckinDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 4, 0, 1, 4);
    connect(m_list, &QListWidget::itemChanged, this, &CheckinDialog::ItemChanged);
    connect(m_unknown, &QLineEdit::textChanged, this, [this](const QString& t) { m_add->setEnabled(!t.isEmpty()); });
    // Return in the unknown box adds it just like the button does; the core's AddUnknown decides
    // what an empty name means.
    connect(m_unknown, &QLineEdit::returnPressed, this, &CheckinDialog::AddUnknown);
    connect(m_add, &QPushButton::clicked, this, &CheckinDialog::AddUnknown);
}

void CheckinDialog::Fill(const State& s)
{
    // setCheckState below raises itemChanged for each row; the flag makes ItemChanged ignore
    // these.
    m_filling = true;
    m_state = s;
    // The fleet is held as a single character and shown as such.
    m_fleet->setText(QString(QChar(s.fleet)));
    m_title->setText(ToQ(s.fleetTitle));
    m_list->clear();
    for (const CheckinItem& item : s.items) {
        auto* w = new QListWidgetItem(ToQ(item.text), m_list);
        w->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        w->setCheckState(item.checked ? Qt::Checked : Qt::Unchecked);
        if (item.kind >= 4) w->setText("    " + w->text());  // a further line of the boat above
    }
    m_unknown->setText(ToQ(s.unknown));
    // The count comes from the core state, not from counting the ticks in the list.
    m_count->setText(QString::number(CheckinDialogState::Count(s)));
    m_filling = false;
}

CheckinDialogState CheckinDialog::Collect() const
{
    State s = m_state;
    // Rows and items are matched by index; the loop stops at the shorter of the two, so a mismatch
    // cannot index past either.
    for (int i = 0; i < m_list->count() && i < static_cast<int>(s.items.size()); ++i)
        s.items[i].checked = m_list->item(i)->checkState() == Qt::Checked;
    s.unknown = FromQ(m_unknown->text());
    return s;
}

QWidget* CheckinDialog::FieldWidget(int field) const
{
    if (field == kCheckinUnknown) return m_unknown;
    return m_list;
}

void CheckinDialog::ItemChanged(QListWidgetItem* item)
{
    if (m_filling) return;
    // The kept state is used, not Collect, so SetChecked alone decides which items change, for
    // example a boat's further lines along with the boat.
    State s = m_state;
    s.unknown = FromQ(m_unknown->text());
    CheckinDialogState::SetChecked(s, m_list->row(item), item->checkState() == Qt::Checked);
    // The row is read before Fill, because Fill clears the list and deletes this item. It is then
    // used to reselect the same position in the rebuilt list.
    const int row = m_list->row(item);
    Fill(s);
    m_list->setCurrentRow(row);
}

void CheckinDialog::AddUnknown()
{
    State s = Collect();
    DialogCheck problem = CheckinDialogState::AddUnknown(s);
    // On a refusal the state is not refilled, so the typed name stays in place for correction.
    if (ShowRefusal(problem)) {
        FocusField(problem->field);
        return;
    }
    Fill(s);
    // The list is scrolled to its end and focus goes back to the unknown box, ready for the next
    // name.
    m_list->scrollToBottom();
    m_unknown->setFocus();
}
