/*
 * Builds the Fleet List Manager and keeps it in step with a FleetListEdit::State: Fill rebuilds
 * the whole view from a state and Collect reads one back. Add List and Delete List each collect
 * the current state, let FleetListEdit change it and refill, so every change takes the same path.
 * RunFleetListManager loads the event's lists, runs the dialog and saves Result() into the
 * document only when it is accepted.
 */
#include "setup/fleetListMan.h"

#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "platform/QtConvert.h"
#include "setup/fleetListSet.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

fleetListMan::fleetListMan(QWidget* parent) : StateDialog(parent)
{
    setWindowTitle("Fleet List Manager");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Available Fleets", this));
    m_available = new QLabel(this);
    m_available->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    top->addWidget(m_available, 1);
    layout->addLayout(top);

    m_noList = new QLabel("No Fleet List Defined", this);
    m_noList->setAlignment(Qt::AlignCenter);
    m_noList->setMinimumHeight(120);
    layout->addWidget(m_noList);
    m_sheet = new fleetListSet(this);
    m_sheet->setMinimumWidth(460);
    layout->addWidget(m_sheet, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_add = buttons->addButton("Add List", QDialogButtonBox::ActionRole);
    m_delete = buttons->addButton("Delete List", QDialogButtonBox::ActionRole);
    // Neither action button becomes the default, so Return in a box does not add or delete a list.
    m_add->setAutoDefault(false);
    m_delete->setAutoDefault(false);
    connect(m_add, &QPushButton::clicked, this, [this] { AddList(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { DeleteList(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    check = FleetListEdit::Validate;
    // Starts from an empty state, which shows the No Fleet List Defined label until the caller
    // fills real data.
    Fill(State{});
}

void fleetListMan::Fill(const State& state)
{
    // The available text is kept apart from the label so that Collect can return it exactly as
    // given.
    m_availableText = state.available;
    m_available->setText(ToQ(state.available));
    // With no pages, the sheet and Delete List are hidden and the label is shown in their place;
    // whether Add List is shown is decided by FleetListEdit::CanAdd.
    const bool any = !state.pages.empty();
    m_sheet->SetPages(state.available, state.pages, state.active);
    m_sheet->setVisible(any);
    m_noList->setVisible(!any);
    m_delete->setVisible(any);
    m_add->setVisible(FleetListEdit::CanAdd(state));
}

fleetListMan::State fleetListMan::Collect() const
{
    State s;
    s.available = m_availableText;
    // With no tabs, pages stays empty and active keeps State's default.
    if (m_sheet->count() > 0) {
        s.pages = m_sheet->Pages();
        s.active = m_sheet->currentIndex();
    }
    return s;
}

void fleetListMan::AddList()
{
    // The page in front is left for the new one: it must pass its check first.
    if (!m_sheet->LeaveActive()) return;
    State s = Collect();
    // Refills only when AddList reports a change; otherwise the view is left as it was.
    if (FleetListEdit::AddList(s)) Fill(s);
}

void fleetListMan::DeleteList()
{
    State s = Collect();
    FleetListEdit::DeleteList(s);
    Fill(s);
}

QWidget* fleetListMan::FieldWidget(int field) const
{
    // Field f is box f % kFieldsPerPage of page f / kFieldsPerPage; ShowField brings that page
    // forward without running its check.
    if (field < 0) return nullptr;
    return m_sheet->ShowField(field / FleetListEdit::kFieldsPerPage, field % FleetListEdit::kFieldsPerPage);
}

bool RunFleetListManager(CWendaxDoc& doc, QWidget* parent)
{
    fleetListMan dlg(parent);
    dlg.Fill(FleetListEdit::Load(doc));
    // Any result other than Accepted leaves the document untouched.
    if (DialogScript::Run(dlg) != QDialog::Accepted) return false;
    FleetListEdit::Save(doc, dlg.Result());
    return true;
}
