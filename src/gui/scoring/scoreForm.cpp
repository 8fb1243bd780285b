/*
 * Builds the widgets of one scoring row in a shape chosen by Form. The qualification form shows
 * three check buttons and "Require Series Registration" in place of the seven scoring methods. The
 * series-score form adds a first-to-last race range. Fill writes a ScoringPage::Row into the
 * boxes, Collect reads them back over a previously shown row, and Box maps a ScoringPage field to
 * its widget. Each user change emits Edited with that field's id. Widgets a form lacks stay null,
 * and Show, Text, Fill, Collect and the connections all check for that.
 */
#include "scoring/scoreForm.h"

#include "platform/QtConvert.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using ScoringPage::Form;

namespace {

// A row's method number is the index into this list, because it becomes the button id.
const char* const kMethods[] = {"Std. Low Point - A4",   "Series Low Point - A9", "Bonus Point",
                                "Opti - White,Blue,Red", "Low Point Average",     "High Point",
                                "High Point Percentage"};
const char* const kChecks[] = {"No Qualification checks", "Max Cuts to 'Qualify' ", "Max Not 'Checkin' "};

QLineEdit* NumberBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(4);
    // Counts take four characters; the box is sized for five digits plus a margin.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance("00000") + 12);
    return e;
}

// Sets a box's text only when it differs, so the box being typed in keeps its cursor.
void Show(QLineEdit* box, const std::string& text)
{
    if (box && box->text() != ToQ(text)) box->setText(ToQ(text));
}

// A box the form lacks reads as an empty string.
std::string Text(const QLineEdit* box) { return box ? FromQ(box->text()) : std::string(); }

}  // namespace

scoreForm::scoreForm(Form form, QWidget* parent) : QWidget(parent), m_form(form)
{
    const bool qualification = form == Form::Qualification;
    auto* layout = new QHBoxLayout(this);
    auto* group = new QGroupBox(qualification ? "Qualification" : "Scoring Method", this);
    auto* buttons = new QVBoxLayout(group);
    m_methods = new QButtonGroup(this);
    // The button ids run from 0 to count − 1: three checks on the qualification form, seven
    // methods on the others.
    const int count = qualification ? 3 : 7;
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(qualification ? kChecks[i] : kMethods[i], group);
        m_methods->addButton(b, i);
        buttons->addWidget(b);
    }
    // The registration box exists only on the qualification form and stays null elsewhere.
    if (qualification) {
        m_requireRegistration = new QCheckBox("Require Series Registration", group);
        buttons->addWidget(m_requireRegistration);
        connect(m_requireRegistration, &QCheckBox::clicked, this,
                [this] { emit Edited(ScoringPage::RequireRegistration); });
    }
    buttons->addStretch();
    layout->addWidget(group);
    // idClicked fires only for a user click, so Fill's setChecked does not emit Edited.
    connect(m_methods, &QButtonGroup::idClicked, this, [this] { emit Edited(ScoringPage::Method); });

    auto* counts = new QFormLayout;
    m_planned = NumberBox(this);
    m_exclude = NumberBox(this);
    m_toScore = NumberBox(this);
    m_pattern = new QLineEdit(this);
    m_pattern->setMaxLength(60);
    m_pattern->setMinimumWidth(m_pattern->fontMetrics().horizontalAdvance("3,6,9,12=5") + 12);
    // The four count boxes serve both shapes; only their labels differ.
    counts->addRow(qualification ? "Total Count" : "Total Races Planned", m_planned);
    counts->addRow(qualification ? "Count Limit" : "Number of Races to Exclude", m_exclude);
    counts->addRow(qualification ? "Percent " : "or Number to Score", m_toScore);
    counts->addRow(qualification ? "Count Patern: " : "or Drop Pattern", m_pattern);
    // Only the series-score form creates the race range; on other forms m_first and m_thru stay
    // null.
    if (form == Form::SeriesScore) {
        m_first = NumberBox(this);
        m_thru = NumberBox(this);
        auto* range = new QHBoxLayout;
        range->addWidget(m_first);
        range->addWidget(new QLabel("Thru", this));
        range->addWidget(m_thru);
        range->addStretch();
        counts->addRow("Race Files to Score", range);
    }
    auto* right = new QVBoxLayout;
    right->addLayout(counts);
    right->addStretch();
    layout->addLayout(right);

    const std::pair<QLineEdit*, int> boxes[] = {
        {m_planned, ScoringPage::RacesPlanned}, {m_exclude, ScoringPage::Exclude}, {m_toScore, ScoringPage::ToScore},
        {m_pattern, ScoringPage::Pattern},      {m_first, ScoringPage::FirstRace}, {m_thru, ScoringPage::ThruRace}};
    // The null range boxes of other forms are skipped. `field = field` copies the structured
    // binding, because C++17 lambdas cannot capture a binding directly.
    for (auto [box, field] : boxes)
        if (box) connect(box, &QLineEdit::textEdited, this, [this, field = field] { emit Edited(field); });
}

void scoreForm::Fill(const ScoringPage::Row& row)
{
    // A method with no button, say 5 on the three-button qualification form, leaves every button
    // unchecked. To do that, the group is made non-exclusive while the old choice is cleared.
    if (QAbstractButton* b = m_methods->button(row.method)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = m_methods->checkedButton()) {
        m_methods->setExclusive(false);
        checked->setChecked(false);
        m_methods->setExclusive(true);
    }
    if (m_requireRegistration) m_requireRegistration->setChecked(row.requireRegistration);
    Show(m_planned, row.planned);
    Show(m_exclude, row.exclude);
    Show(m_toScore, row.toScore);
    Show(m_pattern, row.pattern);
    Show(m_first, row.first);
    Show(m_thru, row.thru);
}

ScoringPage::Row scoreForm::Collect(const ScoringPage::Row& shown) const
{
    ScoringPage::Row r = shown;
    // With nothing checked, the method from `shown` is kept, so a method with no button is not
    // lost.
    if (m_methods->checkedId() >= 0) r.method = m_methods->checkedId();
    if (m_requireRegistration) r.requireRegistration = m_requireRegistration->isChecked();
    r.planned = Text(m_planned);
    r.exclude = Text(m_exclude);
    r.toScore = Text(m_toScore);
    r.pattern = Text(m_pattern);
    // On forms without the race range, first and thru stay as they were in `shown`.
    if (m_first) r.first = Text(m_first);
    if (m_thru) r.thru = Text(m_thru);
    return r;
}

QWidget* scoreForm::Box(int field) const
{
    switch (field) {
    // For the method the widget is the checked button, or the first button when none is checked.
    case ScoringPage::Method: return m_methods->checkedButton() ? m_methods->checkedButton() : m_methods->button(0);
    case ScoringPage::RequireRegistration: return m_requireRegistration;
    case ScoringPage::RacesPlanned: return m_planned;
    case ScoringPage::Exclude: return m_exclude;
    case ScoringPage::ToScore: return m_toScore;
    case ScoringPage::Pattern: return m_pattern;
    case ScoringPage::FirstRace: return m_first;
    case ScoringPage::ThruRace: return m_thru;
    default: return nullptr;
    }
}
