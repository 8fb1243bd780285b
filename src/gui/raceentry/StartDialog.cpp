/*
 * Edits a fleet start record: fleets, divisions, entries, race id, start date and time, course,
 * wind and comment. Fill keeps a copy of the whole state and shows it. Collect starts from that
 * copy, so fields with no box survive, and overwrites what the boxes hold. The check set in the
 * constructor runs StartDialogState::Validate on the collected state, and FieldWidget maps a field
 * id to its box.
 */
#include "raceentry/StartDialog.h"

#include "platform/QtConvert.h"
#include "raceentry/EnterKeys.h"
#include "raceentry/TimeBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Every text box gets a length limit and a pattern validator. The default pattern refuses commas;
// letters-only and any-text patterns are passed where needed.
QLineEdit* Box(QWidget* parent, int limit, const char* pattern = "[^,]*")
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(limit);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    return box;
}

}  // namespace

StartDialog::StartDialog(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Fleet - Start Record");
    auto* form = new QFormLayout(this);
    // Fleets take letters only; Collect upper-cases them.
    m_fleets = Box(this, State::kFleetsLimit, "[A-Za-z]*");
    m_divisions = Box(this, State::kDivisionsLimit);
    auto* fleetRow = new QHBoxLayout;
    fleetRow->addWidget(m_fleets, 1);
    fleetRow->addWidget(new QLabel("Divisions", this));
    fleetRow->addWidget(m_divisions);
    form->addRow("Fleet(s)", fleetRow);
    m_entries = Box(this, State::kEntriesLimit);
    form->addRow("Number of 'entries'", m_entries);
    // Race id and comment accept any characters, commas included.
    m_raceId = Box(this, State::kRaceIdLimit, ".*");
    form->addRow("Race Id", m_raceId);
    m_date = new QDateEdit(this);
    m_date->setDisplayFormat("yyyy/MM/dd");
    // Dates outside 2000-01-01 to 2100-12-31 cannot be entered.
    m_date->setDateRange(QDate(2000, 1, 1), QDate(2100, 12, 31));
    m_time = new TimeBox(this);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(m_date);
    startRow->addWidget(m_time);
    form->addRow("Start Date - Time", startRow);
    m_courseNumber = Box(this, State::kCourseLimit);
    m_courseLength = new QDoubleSpinBox(this);
    m_courseLength->setRange(0, 50);
    m_courseLength->setDecimals(1);
    auto* courseRow = new QHBoxLayout;
    courseRow->addWidget(m_courseNumber);
    courseRow->addWidget(new QLabel("Length_Nm", this));
    courseRow->addWidget(m_courseLength);
    form->addRow("Course  -  Number", courseRow);
    m_direction = Box(this, State::kDirectionLimit);
    m_strength = new QComboBox(this);
    // Item 0 is blank, so the combo index is windStrength + 1: strength -1 shows blank, and 0
    // shows the first kStrengths entry.
    m_strength->addItem("");
    for (const char* s : State::kStrengths) m_strength->addItem(s);
    auto* windRow = new QHBoxLayout;
    windRow->addWidget(m_direction);
    windRow->addWidget(new QLabel("Strength", this));
    windRow->addWidget(m_strength);
    form->addRow("Wind  -  Direction", windRow);
    m_comment = Box(this, State::kCommentLimit, ".*");
    m_comment->setMinimumWidth(320);
    form->addRow("Comment", m_comment);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* b : buttons->buttons()) static_cast<QPushButton*>(b)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &StartDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    const std::vector<QWidget*> order = {m_fleets,       m_divisions,    m_entries,   m_raceId,   m_date,   m_time,
                                         m_courseNumber, m_courseLength, m_direction, m_strength, m_comment};
    // Chains the tab order through the boxes in the vector's order; the same list is handed to
    // EnterKeys.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    new EnterKeys(this, order);
    check = [](const State& s) { return StartDialogState::Validate(s); };
}

void StartDialog::Fill(const State& s)
{
    m_state = s;
    m_fleets->setText(ToQ(s.fleets));
    m_divisions->setText(ToQ(s.divisions));
    // The divisions box is editable only when the state allows divisions.
    m_divisions->setEnabled(s.divisionsEnabled);
    m_entries->setText(ToQ(s.entries));
    m_raceId->setText(ToQ(s.raceId));
    m_date->setDate(QDate(s.date.year, s.date.month, s.date.day));
    // Only the time of day is shown: startTime 90061 gives 90061 % 86400 = 3661, shown as
    // 01:01:01.
    m_time->SetSeconds(static_cast<int>(s.startTime % 86400));
    m_courseNumber->setText(ToQ(s.courseNumber));
    m_courseLength->setValue(s.courseLength);
    m_direction->setText(ToQ(s.windDirection));
    m_strength->setCurrentIndex(s.windStrength + 1);
    m_comment->setText(ToQ(s.comment));
}

StartDialogState StartDialog::Collect() const
{
    State s = m_state;
    s.fleets = FromQ(m_fleets->text().toUpper());
    s.divisions = FromQ(m_divisions->text().trimmed());
    s.entries = FromQ(m_entries->text().trimmed());
    s.raceId = FromQ(m_raceId->text().trimmed());
    const QDate d = m_date->date();
    s.date = {d.year(), d.month(), d.day()};
    // Keeps the date part of the old startTime while the box supplies the time of day; unparsable
    // text keeps the old time of day. For example, an old value of 90061 with 02:00:00 typed gives
    // 86400 + 7200 = 93600.
    const long long day = s.startTime - s.startTime % 86400;
    const int tod = m_time->Seconds(static_cast<int>(s.startTime % 86400));
    s.startTime = tod == 0 && day == 0 ? 0 : day + tod;
    s.courseNumber = FromQ(m_courseNumber->text().trimmed());
    s.courseLength = m_courseLength->value();
    s.windDirection = FromQ(m_direction->text().trimmed());
    // Reverses Fill's +1, so the blank item becomes -1.
    s.windStrength = m_strength->currentIndex() - 1;
    s.comment = FromQ(m_comment->text());
    return s;
}

QWidget* StartDialog::FieldWidget(int field) const
{
    // Ids with no box give null.
    switch (field) {
    case kStartFleets: return m_fleets;
    case kStartDivisions: return m_divisions;
    case kStartEntries: return m_entries;
    case kStartRaceId: return m_raceId;
    case kStartDate: return m_date;
    case kStartTime: return m_time;
    case kStartCourseNumber: return m_courseNumber;
    case kStartCourseLength: return m_courseLength;
    case kStartWindDirection: return m_direction;
    case kStartWindStrength: return m_strength;
    case kStartComment: return m_comment;
    default: return nullptr;
    }
}
