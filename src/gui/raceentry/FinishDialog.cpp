/*
 * Records one boat's finish in a dialog with boat id, fleets, time, status, score override and
 * comment boxes. Fill and Collect move a core FinishDialogState in and out, and the state's day is
 * kept while the time box edits only the time of day. The boat id box completes typed text from a
 * sorted id list. Leaving the box, pressing Enter in it or pressing ReSet runs CheckId, and OK
 * runs the core FinishOk. Either check may end the dialog with kStartResult so the caller opens
 * the start dialog instead. EnterKeys drives Enter through the boxes, while EnterInBox handles the
 * boat id box itself and may store the finish at once.
 */
#include "raceentry/FinishDialog.h"

#include "platform/QtConvert.h"
#include "raceentry/EnterKeys.h"
#include "raceentry/TimeBox.h"
#include "records/SRtable.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>

FinishDialog::FinishDialog(SRtable& ids, QWidget* parent) : StateDialog(parent), m_ids(ids)
{
    setWindowTitle("Boat Finish Record");
    auto* form = new QFormLayout(this);
    m_id = new QLineEdit(this);
    m_id->setMaxLength(State::kIdLimit);
    m_id->setToolTip(
        "Completes a boat id of the active fleets once only one fits;\n"
        "Enter stores the finish of a boat of one fleet at once.\n"
        "Type START to record a fleet start instead.");
    m_completion = CompletionIds(ids);
    m_id->installEventFilter(this);
    // Completes what was typed when only one boat id begins with it; the completed part
    // stays selected, so typing on replaces it.
    connect(m_id, &QLineEdit::textEdited, this, [this](const QString& typed) {
        // Completion runs only while typing at the end of the text. After Backspace or Delete
        // (m_erasing) it is skipped, so erased characters are not put straight back.
        if (m_erasing || m_id->cursorPosition() != typed.size()) return;
        const std::string id = CompleteId(m_completion, FromQ(typed));
        if (id.empty()) return;
        const QString full = ToQ(id);
        m_id->setText(full);
        // A negative length selects backwards from the end. For example, typed "AB" completed to
        // "ABC12" gives setSelection(5, -3), which selects "C12" with the cursor after "AB", so
        // the next key replaces the completion.
        m_id->setSelection(full.size(), -(full.size() - typed.size()));
    });
    m_fleets = new QComboBox(this);
    m_fleets->setEditable(true);
    m_fleets->lineEdit()->setMaxLength(State::kFleetsLimit);
    // The status codes offered are the fleet's own, when it has some.
    connect(m_fleets, &QComboBox::currentTextChanged, this, [this] { ShowStatusCodes(); });
    m_time = new TimeBox(this);
    m_status = new QLineEdit(this);
    m_status->setMaxLength(State::kStatusLimit);
    // The validator refuses any status containing a comma or semicolon.
    m_status->setValidator(new QRegularExpressionValidator(QRegularExpression("[^,;]*"), m_status));
    m_statusCompleter = new QCompleter(this);
    m_statusCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_statusCompleter->setCompletionMode(QCompleter::InlineCompletion);
    m_status->setCompleter(m_statusCompleter);
    connect(m_status, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Typing is forced to upper case, and the cursor is put back where it was, since setText
        // would move it to the end.
        if (t != t.toUpper()) {
            const int at = m_status->cursorPosition();
            m_status->setText(t.toUpper());
            m_status->setCursorPosition(at);
        }
    });
    m_override = new QLineEdit(this);
    m_override->setMaxLength(State::kOverrideLimit);
    m_comment = new QLineEdit(this);
    m_comment->setMaxLength(State::kCommentLimit);
    m_comment->setMinimumWidth(320);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(m_id, 1);
    m_reset = new QPushButton("ReSet", this);
    m_reset->setAutoDefault(false);
    idRow->addWidget(m_reset);
    form->addRow("Boat Id", idRow);
    form->addRow("Fleets", m_fleets);
    form->addRow("Finish Time", m_time);
    form->addRow("Status", m_status);
    form->addRow("Score Override", m_override);
    form->addRow("Comment", m_comment);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* b : buttons->buttons()) static_cast<QPushButton*>(b)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &FinishDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    connect(m_reset, &QPushButton::clicked, this, &FinishDialog::ResetId);
    // Leaving the boat id box checks it (not when the dialog is being cancelled).
    connect(m_id, &QLineEdit::editingFinished, this, [this] {
        // Leaving the box for ReSet does not check here, because ResetId checks after forgetting
        // the remembered id.
        if (isVisible() && m_id->isModified() && !m_reset->hasFocus()) {
            m_id->setModified(false);
            CheckId();
        }
    });
    // The tab order matches the EnterKeys order below, so Tab and Enter walk the boxes alike.
    setTabOrder(m_id, m_fleets);
    setTabOrder(m_fleets, m_time);
    setTabOrder(m_time, m_status);
    setTabOrder(m_status, m_override);
    setTabOrder(m_override, m_comment);
    new EnterKeys(this, {m_id, m_fleets, m_time, m_status, m_override, m_comment},
                  [this](QWidget* box) { return EnterInBox(box); });
}

bool FinishDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_id && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // This only records which key was pressed; the event still goes on to the line edit
        // through the base filter.
        m_erasing = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    }
    return StateDialog::eventFilter(watched, event);
}

void FinishDialog::Fill(const State& s)
{
    // m_state is set first, because the currentTextChanged handler raised by the fleet box changes
    // below reads it through ShowStatusCodes.
    m_state = s;
    m_id->setText(ToQ(s.boat.id));
    m_fleets->clear();
    for (const std::string& f : s.boat.fleetChoices) m_fleets->addItem(ToQ(f));
    m_fleets->setEditText(ToQ(s.boat.fleets));
    // The time box holds only seconds within a day (0 to 86399); the day part stays in m_state for
    // Collect.
    m_time->SetSeconds(static_cast<int>(s.finishTime % 86400));
    m_time->setEnabled(s.timeEnabled);
    m_status->setText(ToQ(s.status));
    m_override->setText(ToQ(s.scoreOverride));
    m_comment->setText(ToQ(s.comment));
    // Called once more at the end, since the fleet text may be unchanged and then raise no signal.
    ShowStatusCodes();
}

void FinishDialog::ShowStatusCodes()
{
    QStringList codes;
    for (const std::string& c : State::CodesFor(m_state, FromQ(m_fleets->currentText()))) codes << ToQ(c);
    // The model is replaced only when the code list differs, so the completer is not reset on
    // every fleet edit.
    if (auto* model = qobject_cast<QStringListModel*>(m_statusCompleter->model());
        model && model->stringList() == codes)
        return;
    m_statusCompleter->setModel(new QStringListModel(codes, m_statusCompleter));
}

FinishDialogState FinishDialog::Collect() const
{
    State s = m_state;
    s.boat.id = FromQ(m_id->text().trimmed());
    s.boat.fleets = FromQ(m_fleets->currentText().trimmed());
    // The box edits the time of day; the day the record had is kept.
    const long long day = s.finishTime - s.finishTime % 86400;
    const int tod = m_time->Seconds(static_cast<int>(s.finishTime % 86400));
    s.finishTime = tod == 0 && day == 0 ? 0 : day + tod;
    // The status is stored trimmed and in upper case, whatever the box shows.
    s.status = FromQ(m_status->text().trimmed().toUpper());
    s.scoreOverride = FromQ(m_override->text().trimmed());
    s.comment = FromQ(m_comment->text());
    return s;
}

QWidget* FinishDialog::FieldWidget(int field) const
{
    switch (field) {
    case kFinishBoatId: return m_id;
    case kFinishFleets: return m_fleets;
    case kFinishTime: return m_time;
    case kFinishStatus: return m_status;
    case kFinishOverride: return m_override;
    case kFinishComment: return m_comment;
    default: return nullptr;
    }
}

// Returns the result so that EnterInBox can tell whether to go on.
IdCheck FinishDialog::CheckId()
{
    State s = Collect();
    DialogCheck problem;
    const IdCheck result = CheckBoatId(s.boat, m_ids, true, kFinishBoatId, kFinishFleets, &problem);
    // The state is refilled from the collected one after the check, so the boxes show s.boat as
    // the check leaves it.
    Fill(s);
    switch (result) {
    // Start ends the dialog with kStartResult, which RaceDialogBoxes::Finish turns into
    // DialogEnd::Start.
    case IdCheck::Start: done(kStartResult); break;
    case IdCheck::Abort: reject(); break;
    case IdCheck::Fail:
        ShowRefusal(problem);
        FocusField(problem ? problem->field : kFinishBoatId);
        // When the fleets are at fault, the fleet list is opened at once to pick from.
        if (problem && problem->field == kFinishFleets) m_fleets->showPopup();
        break;
    case IdCheck::Pass: break;
    }
    return result;
}

void FinishDialog::ResetId()
{
    State s = Collect();
    // The remembered id is forgotten, so the following CheckId treats the id as not yet checked.
    s.boat.haveChecked = false;
    s.boat.checkedId.clear();
    Fill(s);
    CheckId();
}

bool FinishDialog::EnterInBox(QWidget* box)
{
    // Returning true tells EnterKeys that Enter was dealt with, so it does not move on. Boxes
    // other than the boat id box are left to EnterKeys.
    if (box != m_id) return false;
    // Cleared so that the editingFinished raised when focus later moves does not run the check a
    // second time.
    m_id->setModified(false);
    const IdCheck result = CheckId();
    // Any result other than Pass has already been handled by CheckId, such as closing the dialog
    // or showing a refusal.
    if (result != IdCheck::Pass) return true;
    // Known in exactly one fleet and no time required: store at once.
    if (m_state.boat.fleetChoices.size() == 1 && !m_state.timeRequired && !m_state.boat.id.empty()) {
        accept();
        return true;
    }
    if (m_state.boat.id.empty()) {
        accept();  // an empty boat id ends the finish loop
        return true;
    }
    // Otherwise the fleet must be chosen or a time entered, so entry goes on at the fleets box.
    m_fleets->setFocus();
    return true;
}

void FinishDialog::accept()
{
    State s = Collect();
    DialogCheck problem;
    const DialogEnd end = FinishOk(s, m_ids, &problem);
    Fill(s);
    switch (end) {
    case DialogEnd::Start: done(kStartResult); return;
    case DialogEnd::Cancel: reject(); return;
    case DialogEnd::Stay:
        ShowRefusal(problem);
        if (problem) FocusField(problem->field);
        return;
    case DialogEnd::Ok:
        // FinishOk has already passed this state; the dialog's check is cleared before the base
        // accept.
        check = nullptr;
        StateDialog::accept();  // keeps the accepted state
        return;
    }
}
