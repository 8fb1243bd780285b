/*
 * Builds the race entry form and keeps it in step with a RaceEntryModel that makes every decision.
 * Buttons, keys, the scroll bar and menu commands each call a model operation, passing the dialog
 * boxes when the model may ask the user something, and Show then repaints all labels, enablings
 * and the scroll position from the model. Menu and toolbar ids are translated into the view's
 * Command values by CommandOf, so OnCommand, the buttons and keyPressEvent all meet in Run.
 * Closing after Done or Cancel is deferred to the event loop, and closing the whole document goes
 * through the closeDocument hook.
 */
#include "raceentry/CRaceView.h"

#include "docview/CChildFrame.h"
#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "platform/QtConvert.h"
#include "race/CRaceDoc.h"
#include "app/CommandIds.h"
#include "mail/MailCommands.h"
#include "raceentry/RaceToolFrame.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// Empty until the application assigns it; while it is empty, CloseWindow skips closing the
// document.
std::function<void(Document&)> CRaceView::closeDocument;

CRaceView::CRaceView(CRaceDoc* doc, CWendaxDoc& event, QWidget* parent)
    : CView(doc, parent), m_event(event), m_dialogs(this), m_model(std::make_unique<RaceEntryModel>(*doc, event))
{
    m_model->SetSender(this);
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_frame = new RaceToolFrame("RaceBars", *this, this);
    frameLayout->addWidget(m_frame);
    auto* form = new QWidget(m_frame);
    auto* outer = new QVBoxLayout(form);
    m_frame->CreateToolbar("Race", "RaceToolbar", RaceToolbarIds());
    m_frame->SetForm(form);
    // The record commands' keys work anywhere in the window.
    const struct {
        int command;
        QKeySequence key;
    } keys[] = {
        {Cmd::RaceProperties, QKeySequence("Ctrl+P")}, {Cmd::RegistrationChange, QKeySequence("Ctrl+R")},
        {Cmd::FleetCheckin, QKeySequence("Ctrl+K")},   {Cmd::FleetStart, QKeySequence("Ctrl+T")},
        {Cmd::BoatFinish, QKeySequence("Ctrl+B")},
    };
    // Commands missing from the toolbar are skipped. WidgetWithChildrenShortcut makes a key fire
    // only while focus is inside this view, and adding the action to the view is what makes the
    // key active here. The tooltip appends the key in the platform's notation.
    for (const auto& k : keys) {
        QAction* action = m_frame->ButtonAction(k.command);
        if (!action) continue;
        action->setShortcut(k.key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setToolTip(action->text() + " (" + k.key.toString(QKeySequence::NativeText) + ")");
        addAction(action);
    }

    m_group = new QGroupBox(form);
    auto* grid = new QGridLayout(m_group);
    grid->setVerticalSpacing(2);
    // Grid rows: record rows at 0, 2, 4, ...; the Insert buttons between them.
    for (int r = 0; r < RaceEntryModel::kRows; ++r) {
        // Only the current row's Edit button gets the &E mnemonic, which matches the Alt+E
        // handling in keyPressEvent.
        const bool current = r == RaceEntryModel::kCurrentRow;
        m_edit[r] = new QPushButton(current ? "&Edit ->" : "Edit ->", m_group);
        m_edit[r]->setAutoDefault(false);
        grid->addWidget(m_edit[r], 2 * r, 0);
        for (int c = 0; c < 3; ++c) {
            m_texts[r][c] = new QLabel(m_group);
            m_texts[r][c]->setFrameShape(QFrame::StyledPanel);
            // The first text column is wider than the other two.
            m_texts[r][c]->setMinimumWidth(c == 0 ? 160 : 70);
            m_texts[r][c]->setTextFormat(Qt::PlainText);
            grid->addWidget(m_texts[r][c], 2 * r, 1 + c);
        }
        connect(m_edit[r], &QPushButton::clicked, this, [this, r] { EditRow(r); });
        // There is one Insert button fewer than there are rows. Each sits on the odd grid row
        // between records r and r+1; for example, Insert 0 is at grid row 1, between the records
        // at rows 0 and 2.
        if (r < RaceEntryModel::kRows - 1) {
            m_insert[r] = new QPushButton("<- Insert", m_group);
            m_insert[r]->setAutoDefault(false);
            // Three quarters of its normal height, so that it fits between two record rows.
            m_insert[r]->setFixedHeight(m_insert[r]->sizeHint().height() * 3 / 4);
            grid->addWidget(m_insert[r], 2 * r + 1, 4);
            connect(m_insert[r], &QPushButton::clicked, this, [this, r] { InsertBelow(r); });
        }
    }
    m_delete = new QPushButton("<- Delete", m_group);
    m_delete->setAutoDefault(false);
    // Delete sits beside the current record, in column 4 like the Insert buttons.
    grid->addWidget(m_delete, 2 * RaceEntryModel::kCurrentRow, 4);
    connect(m_delete, &QPushButton::clicked, this, &CRaceView::DeleteCurrent);
    m_foundFrame = new QFrame(m_group);
    m_foundFrame->setFrameShape(QFrame::Box);
    m_foundFrame->setLineWidth(2);
    // The frame overlays the current row's cells and lets clicks pass through to the Edit button
    // and labels beneath it.
    m_foundFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(m_foundFrame, 2 * RaceEntryModel::kCurrentRow, 0, 1, 4);
    m_scroll = new QScrollBar(Qt::Vertical, m_group);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(5);
    // Spans grid rows 0 through 2*kRows-2, which is the last record row.
    grid->addWidget(m_scroll, 0, 5, 2 * RaceEntryModel::kRows - 1, 1);
    // m_showing breaks a loop: Show sets the range and value itself, and the valueChanged signal
    // that causes must not move the model again.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_showing) return;
        m_model->MoveTo(value);
        Show();
    });
    outer->addWidget(m_group);

    auto* bottom = new QHBoxLayout;
    m_find = new QPushButton("&Find ...", form);
    m_next = new QPushButton("&Next", form);
    m_compute = new QPushButton("Compute Handicaps", form);
    m_done = new QPushButton("O&k - Done", form);
    auto* cancel = new QPushButton("Cancel - No Change", form);
    m_pos = new QLabel(form);
    // Cancel is not kept in a member; it is reached only through its click, which calls
    // Run(kCancel).
    for (QPushButton* b : {m_find, m_next, m_compute, m_done, cancel}) b->setAutoDefault(false);
    bottom->addWidget(m_find);
    bottom->addWidget(m_next);
    bottom->addWidget(m_compute);
    bottom->addStretch();
    bottom->addWidget(m_pos);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(m_done);
    closing->addWidget(cancel);
    outer->addLayout(bottom);
    outer->addLayout(closing);
    outer->addStretch();
    connect(m_find, &QPushButton::clicked, this, [this] { Run(kFind); });
    connect(m_next, &QPushButton::clicked, this, [this] { Run(kNext); });
    connect(m_compute, &QPushButton::clicked, this, [this] { Run(kCompute); });
    connect(m_done, &QPushButton::clicked, this, [this] { Run(kDone); });
    connect(cancel, &QPushButton::clicked, this, [this] { Run(kCancel); });
    // Every record command stays in sight: the form is at least as wide as its toolbar.
    setMinimumWidth(m_frame->ToolBar()->sizeHint().width() + 24);
    setFocusPolicy(Qt::StrongFocus);
    // Shows the model's starting state; OnInitialUpdate refreshes it later.
    Show();
}

CRaceView::~CRaceView() = default;

CRaceDoc* CRaceView::GetDocument() const { return static_cast<CRaceDoc*>(m_doc); }

QSize CRaceView::InitialFrameSize() const { return sizeHint() + QSize(24, 48); }

int CRaceView::MenuId() const { return Cmd::RaceMenu; }

const std::vector<int>& CRaceView::RaceToolbarIds()
{
    static const std::vector<int> ids{Cmd::RaceProperties, Cmd::RegistrationChange, Cmd::FleetCheckin, Cmd::FleetStart,
                                      Cmd::BoatFinish};
    return ids;
}

namespace {

// The window's commands by their ids.
int CommandOf(int id)
{
    switch (id) {
    case Cmd::RaceProperties: return CRaceView::kRaceProperties;
    case Cmd::RegistrationChange: return CRaceView::kRegistrationChange;
    case Cmd::FleetCheckin: return CRaceView::kFleetCheckin;
    case Cmd::FleetStart: return CRaceView::kFleetStart;
    case Cmd::BoatFinish: return CRaceView::kBoatFinish;
    case Cmd::RecordFirst: return CRaceView::kFirst;
    case Cmd::RecordPrevious: return CRaceView::kPrevious;
    case Cmd::RecordNext: return CRaceView::kNextPage;
    case Cmd::RecordLast: return CRaceView::kLast;
    case Cmd::RaceFind: return CRaceView::kFind;
    case Cmd::RaceFindNext: return CRaceView::kNext;
    case Cmd::RaceCompute: return CRaceView::kCompute;
    case Cmd::RaceDone: return CRaceView::kDone;
    case Cmd::RaceCancel: return CRaceView::kCancel;
    // 0 means the id is not one of this window's commands. The Command values start at 1, so 0
    // never clashes with one of them.
    default: return 0;
    }
}

}  // namespace

bool CRaceView::OnCommand(int id)
{
    // Sending needs only the document and is handled before any command mapping.
    if (id == Cmd::SendRace) {
        if (GetDocument()) MailCommands::SendDocument(*GetDocument());
        return true;
    }
    const int command = CommandOf(id);
    if (!command) return false;
    // The command runs only if the same enable test the menu uses passes. A disabled command that
    // still reaches here (Next with nothing to find, say) does nothing but is reported as handled.
    CmdUI ui;
    OnUpdateCommand(id, ui);
    if (ui.enabled) Run(command);
    return true;
}

bool CRaceView::OnUpdateCommand(int id, CmdUI& ui)
{
    const RaceEntryModel& m = *m_model;
    if (id == Cmd::SendRace) {
        ui.enabled = GetDocument() != nullptr;
        return true;
    }
    switch (CommandOf(id)) {
    case 0: return false;
    case kFirst:
    case kPrevious: ui.enabled = m.CanMoveUp(); break;
    case kNextPage:
    case kLast: ui.enabled = m.CanMoveDown(); break;
    case kFind: ui.enabled = m.FindEnabled(); break;
    case kNext: ui.enabled = m.NextEnabled(); break;
    case kCompute:
        ui.enabled = m.ComputeEnabled();
        // The menu item takes the model's caption with & prefixed, so its first letter becomes the
        // mnemonic.
        ui.text = "&" + m.ComputeCaption();
        break;
    // Record commands, Done and Cancel are always enabled.
    default: ui.enabled = true; break;
    }
    return true;
}

void CRaceView::OnInitialUpdate()
{
    // Frame() can be null before the view sits in a child frame; then the toolbar layout is not
    // saved on close.
    if (CChildFrame* frame = Frame()) m_frame->SaveLayoutOnClose(frame);
    m_compute->setEnabled(m_model->ComputeEnabled());
    m_compute->setText(ToQ(m_model->ComputeCaption()));
    m_model->Refresh();
    Show();
    UpdateTitle();
    // A race whose properties are required opens the properties dialog straight away.
    if (m_model->PropertiesRequired()) Run(kRaceProperties);
}

void CRaceView::OnUpdate(int hint)
{
    if (!m_model || !GetDocument()) return;
    // Only hints the model says concern it cause a refresh and a repaint.
    if (m_model->OnHint(hint)) {
        m_model->Refresh();
        Show();
        UpdateTitle();
    }
}

void CRaceView::OnActivateView() { m_model->BoatIds(); }

void CRaceView::UpdateTitle()
{
    CChildFrame* frame = Frame();
    if (!frame || !GetDocument()) return;
    const std::string title = m_model->FrameTitle();
    // An empty model title falls back to a fixed prefix plus the race file's name without its
    // folder.
    frame->setWindowTitle(title.empty()
                              ? "Race Result Editor => " + QFileInfo(PathToQ(GetDocument()->PathName())).fileName()
                              : ToQ(title));
}

void CRaceView::Show()
{
    // Stays set for the whole repaint, so the scroll bar changes made here are ignored by its
    // valueChanged handler.
    m_showing = true;
    const int count = m_model->Count();
    m_group->setTitle(ToQ(m_model->GroupText()));
    for (int r = 0; r < RaceEntryModel::kRows; ++r) {
        const EntryRow row = m_model->Row(r);
        for (int c = 0; c < 3; ++c) m_texts[r][c]->setText(ToQ(row.texts[c]));
        m_edit[r]->setEnabled(row.editEnabled);
        if (r < RaceEntryModel::kRows - 1) m_insert[r]->setEnabled(row.insertBelowEnabled);
    }
    m_delete->setEnabled(m_model->DeleteEnabled());
    m_find->setEnabled(m_model->FindEnabled());
    m_next->setEnabled(m_model->NextEnabled());
    m_foundFrame->setVisible(m_model->FoundFrameShown());
    m_pos->setText(ToQ(m_model->PosText()));
    // The range is never negative: with no records it is 0..0, and a negative Position is shown as
    // 0.
    m_scroll->setRange(0, std::max(0, count - 1));
    m_scroll->setValue(std::max(0, m_model->Position()));
    m_showing = false;
}

void CRaceView::Run(int command)
{
    RaceEntryModel& m = *m_model;
    // Commands that break fall through to the final Show. Find, Next, Done and Cancel return early
    // because they repaint on their own or close the window.
    switch (command) {
    case kRaceProperties:
        m.RaceProperties(m_dialogs);
        UpdateTitle();
        break;
    case kRegistrationChange: m.RegistrationChangeLoop(m_dialogs); break;
    case kFleetCheckin: m.FleetCheckin(m_dialogs); break;
    case kFleetStart: m.FleetStartLoop(m_dialogs); break;
    case kBoatFinish: m.BoatFinishLoop(m_dialogs); break;
    case kFirst: m.First(); break;
    case kPrevious: m.PreviousPage(); break;
    case kNextPage: m.NextPage(); break;
    case kLast: m.Last(); break;
    case kFind:
        // Checked again here because Run is also reached from keys and buttons, which do not pass
        // through OnUpdateCommand.
        if (!m.FindEnabled()) return;
        m.Find(m_dialogs);
        Show();
        (m.FoundFrameShown() ? m_edit[RaceEntryModel::kCurrentRow] : m_find)->setFocus();
        return;
    case kNext: {
        if (!m.NextEnabled()) return;
        const bool found = m.Next();
        Show();
        (found ? m_edit[RaceEntryModel::kCurrentRow] : m_find)->setFocus();
        return;
    }
    case kCompute: m.Compute(); break;
    case kDone:
        // Done and Cancel close the window only when the model agrees; otherwise the window stays
        // open.
        if (m.Done()) CloseWindow(false);
        return;
    case kCancel:
        if (m.Cancel()) {
            GetDocument()->SetModified(false);
            CloseWindow(true);
        }
        return;
    default: return;
    }
    Show();
}

void CRaceView::EditRow(int row)
{
    m_model->EditRow(m_dialogs, row);
    Show();
}

void CRaceView::InsertBelow(int row)
{
    m_model->InsertBelow(m_dialogs, row);
    Show();
}

void CRaceView::DeleteCurrent()
{
    m_model->DeleteCurrent();
    Show();
}

void CRaceView::CloseWindow(bool wholeDocument)
{
    // After the command has returned. Done closes this window only, so that a status
    // display on the same race stays open (the race is saved); Cancel closes the
    // document with every window on it, as nothing of its changes may stay.
    QPointer<CRaceView> self(this);
    Document* doc = m_doc;
    // A zero-delay single shot runs after the current command and the button signal have returned,
    // so the view is not destroyed beneath them. The QPointer drops the call if the view is
    // already gone, and Done falls back to closing the document when the view has no frame.
    QTimer::singleShot(0, [self, doc, wholeDocument] {
        if (!self) return;
        if (!wholeDocument)
            if (CChildFrame* frame = self->Frame()) {
                frame->close();
                return;
            }
        if (doc && closeDocument) closeDocument(*doc);
    });
}

void CRaceView::keyPressEvent(QKeyEvent* event)
{
    // The toolbar's shortcuts and the buttons' mnemonics, for keys that reach the form
    // itself (its window not active, or keys sent to it directly).
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Shift is masked out, so Ctrl+Shift+P counts as Ctrl+P. Ctrl+Alt together matches neither
    // case and goes on to the navigation keys.
    if (mods == Qt::ControlModifier || mods == Qt::AltModifier) {
        const bool ctrl = mods == Qt::ControlModifier;
        int command = 0;
        switch (event->key()) {
        case Qt::Key_P: command = ctrl ? kRaceProperties : 0; break;
        case Qt::Key_R: command = ctrl ? kRegistrationChange : 0; break;
        // K is shared: Ctrl+K checks in fleets, and Alt+K is the mnemonic of "O&k - Done".
        case Qt::Key_K: command = ctrl ? kFleetCheckin : kDone; break;
        case Qt::Key_T: command = ctrl ? kFleetStart : 0; break;
        case Qt::Key_B: command = ctrl ? kBoatFinish : 0; break;
        case Qt::Key_F: command = ctrl ? 0 : kFind; break;
        case Qt::Key_N: command = ctrl ? 0 : kNext; break;
        // Alt+E edits the current row directly, as its &Edit button does; Ctrl+E falls through.
        case Qt::Key_E:
            if (!ctrl) {
                EditRow(RaceEntryModel::kCurrentRow);
                return;
            }
            break;
        default: break;
        }
        // A combination with no command, such as Ctrl+F, goes on to the navigation keys and then
        // to the base class.
        if (command) {
            Run(command);
            return;
        }
    }
    // Arrows move one line, Page keys move a page, and Home and End go to the ends. Only these
    // keys repaint; every other key goes to CView.
    switch (event->key()) {
    case Qt::Key_Up: m_model->LineUp(); break;
    case Qt::Key_Down: m_model->LineDown(); break;
    case Qt::Key_PageUp: m_model->PreviousPage(); break;
    case Qt::Key_PageDown: m_model->NextPage(); break;
    case Qt::Key_Home: m_model->First(); break;
    case Qt::Key_End: m_model->Last(); break;
    default: CView::keyPressEvent(event); return;
    }
    Show();
}

// Neither index is checked: row must be below kRows and column below 3.
QString CRaceView::RowText(int row, int column) const { return m_texts[row][column]->text(); }

// Only the four bottom buttons are kept in members; any other command, Cancel included, gives
// null.
QPushButton* CRaceView::Button(int command) const
{
    switch (command) {
    case kFind: return m_find;
    case kNext: return m_next;
    case kCompute: return m_compute;
    case kDone: return m_done;
    default: return nullptr;
    }
}

QString CRaceView::PosText() const { return m_pos->text(); }
QString CRaceView::GroupText() const { return m_group->title(); }
// Uses isHidden rather than isVisible, so the answer does not depend on the window being on
// screen.
bool CRaceView::FoundFrameShown() const { return !m_foundFrame->isHidden(); }
