/*
 * Records a boat's registration change in a dialog. The constructor lays out the id, fleet, sail,
 * skipper and comment boxes. Fill copies a core state into those boxes and keeps it, and Collect
 * reads the boxes back over that kept copy. The registered id is checked when its box is left
 * (CheckId), and the whole record is checked when OK is pressed (accept), both through core checks
 * against the boat id table. After each check the boxes are refilled from the collected state, and
 * the dialog then either ends or shows the refusal and focuses the field the check names.
 */
#include "raceentry/ChangeDialog.h"

#include "platform/QtConvert.h"
#include "raceentry/EnterKeys.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

ChangeDialog::ChangeDialog(SRtable& ids, const SRtable& registrations, QWidget* parent)
    : StateDialog(parent), m_ids(ids), m_registrations(registrations)
{
    setWindowTitle("Boat Registration Change Record");
    auto* form = new QFormLayout(this);
    m_id = new QLineEdit(this);
    m_id->setMaxLength(State::kIdLimit);
    m_fleets = new QComboBox(this);
    m_fleets->setEditable(true);
    m_fleets->lineEdit()->setMaxLength(State::kFleetsLimit);
    m_sail = new QLineEdit(this);
    m_sail->setMaxLength(State::kSailLimit);
    m_skipper = new QLineEdit(this);
    m_skipper->setMaxLength(State::kSkipperLimit);
    m_comment = new QLineEdit(this);
    m_comment->setMaxLength(State::kCommentLimit);
    m_comment->setMinimumWidth(320);
    form->addRow("Registered ID", m_id);
    form->addRow("Fleet(s)", m_fleets);
    form->addRow("Today's Sail", m_sail);
    form->addRow("Today's Skipper", m_skipper);
    form->addRow("Comment", m_comment);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // With autoDefault off, no button becomes the dialog's default, so Enter in a box is left to
    // EnterKeys instead of pressing OK.
    for (QAbstractButton* b : buttons->buttons()) static_cast<QPushButton*>(b)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChangeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // The check runs only when the dialog is showing and the user changed the id. The modified
    // flag is cleared first, so a second editingFinished raised while the check runs (for example
    // when focus leaves for a message) does not check again.
    connect(m_id, &QLineEdit::editingFinished, this, [this] {
        if (isVisible() && m_id->isModified()) {
            m_id->setModified(false);
            CheckId();
        }
    });
    // Owned by the dialog through its QObject parent; Enter walks the boxes in this order and
    // presses OK after the comment.
    new EnterKeys(this, {m_id, m_fleets, m_sail, m_skipper, m_comment});
}

void ChangeDialog::Fill(const State& s)
{
    // Kept so that Collect can return the fields that have no box unchanged.
    m_state = s;
    m_id->setText(ToQ(s.boat.id));
    m_fleets->clear();
    // The combo's list comes from the state's fleet choices, while the edit text shows the chosen
    // fleets, which need not be one of them.
    for (const std::string& f : s.boat.fleetChoices) m_fleets->addItem(ToQ(f));
    m_fleets->setEditText(ToQ(s.boat.fleets));
    m_sail->setText(ToQ(s.todaysSail));
    m_skipper->setText(ToQ(s.todaysSkipper));
    m_comment->setText(ToQ(s.comment));
}

ChangeDialogState ChangeDialog::Collect() const
{
    State s = m_state;
    // Id and fleets are trimmed; sail, skipper and comment go back exactly as typed.
    s.boat.id = FromQ(m_id->text().trimmed());
    s.boat.fleets = FromQ(m_fleets->currentText().trimmed());
    s.todaysSail = FromQ(m_sail->text());
    s.todaysSkipper = FromQ(m_skipper->text());
    s.comment = FromQ(m_comment->text());
    return s;
}

// Maps a core field number to its box so a reported problem can be focused; an unknown number
// gives nullptr.
QWidget* ChangeDialog::FieldWidget(int field) const
{
    switch (field) {
    case kChangeRegisteredId: return m_id;
    case kChangeFleets: return m_fleets;
    case kChangeSail: return m_sail;
    case kChangeSkipper: return m_skipper;
    case kChangeComment: return m_comment;
    default: return nullptr;
    }
}

void ChangeDialog::CheckId()
{
    State s = Collect();
    DialogCheck problem;
    const IdCheck result = CheckBoatId(s.boat, m_ids, false, kChangeRegisteredId, kChangeFleets, &problem);
    // The collected state is shown again after the check, so the boxes reflect s.boat as the check
    // leaves it.
    Fill(s);
    // Abort closes the dialog as cancelled, and Fail stays open with the refusal shown. Any other
    // result leaves the dialog as it is.
    if (result == IdCheck::Abort) reject();
    else if (result == IdCheck::Fail) {
        ShowRefusal(problem);
        if (problem) FocusField(problem->field);
    }
}

void ChangeDialog::accept()
{
    State s = Collect();
    DialogCheck problem;
    const DialogEnd end = ChangeOk(s, m_ids, m_registrations, &problem);
    Fill(s);
    if (end == DialogEnd::Cancel) {
        reject();
    } else if (end == DialogEnd::Stay) {
        ShowRefusal(problem);
        if (problem) FocusField(problem->field);
    } else {
        // ChangeOk has already passed this state; the dialog's check is cleared before handing
        // over to the base accept.
        check = nullptr;
        StateDialog::accept();
    }
}
