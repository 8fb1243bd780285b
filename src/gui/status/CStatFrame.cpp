/*
 * CStatFrame shows a race's status as a fleet tree on the left of a splitter and, on the right,
 * either a five-column detail list or an icon list of the selected tree item's rows.
 * RaceStatusTree (m_rows) builds the tree rows and RaceStatusList (m_listRows) the list rows, both
 * from the race and its event. Every tree and list item carries its row's uint32 data under
 * kDataRole, and selection, double-clicks and update hints pass that data back. Selecting a tree
 * item fills the list, and a double-click opens a record dialog through RunDialog. After a saved
 * edit, AfterEdit rebuilds the edited fleet, tells the other views and refills the list. Splitter
 * widths and window size are kept under the StatusView settings section.
 */
#include "status/CStatFrame.h"

#include "docview/CChildFrame.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "platform/Settings.h"
#include "race/CRaceDoc.h"
#include "race/RaceEntryModel.h"
#include "race/StatusEdit.h"
#include "raceentry/RaceDialogBoxes.h"
#include "raceentry/RaceToolFrame.h"
#include "app/CommandIds.h"
#include "mail/MailCommands.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Settings group for every value this view reads or writes, so the keys become "StatusView/Left",
// "StatusView/Width" and so on.
constexpr const char* kSection = "StatusView";

int SettingInt(const char* key, int fallback)
{
    // Builds "section/key" and converts the stored value to int; the fallback is used when the key
    // has never been written, e.g. SettingInt("Left", 200) gives 200 on a first run.
    return Settings::Store().value(QString("%1/%2").arg(kSection, key), fallback).toInt();
}

// Draws a 12-pixel circle inset 2 pixels on a transparent 16x16 pixmap.
QIcon Dot(QColor fill, bool ring)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // A ringed dot gets a 2-pixel dark grey outline; an unringed one gets a 1-pixel outline in a
    // darker shade of its own fill.
    g.setPen(ring ? QPen(Qt::darkGray, 2) : QPen(fill.darker(), 1));
    g.setBrush(fill);
    g.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(p);
}

// Tree icons by mark: red for a missing record, amber for a count that differs, green when
// complete; an inactive fleet's are grey-ringed.
QIcon TreeIcon(int mark)
{
    // One cached icon per 4-bit mark value, created on first use and reused for every later item
    // with the same mark.
    static QIcon icons[16];
    // Only the low four bits choose the icon, so higher bits in the mark never index past the
    // cache.
    mark &= 15;
    if (icons[mark].isNull()) {
        QColor c = (mark & kMarkMissing)                             ? QColor(210, 40, 40)
                   : (mark & (kMarkCheckinCount | kMarkFinishCount)) ? QColor(235, 170, 20)
                                                                     : QColor(60, 170, 70);
        // Grey replaces green only when the inactive bit is set and none of the three lowest bits
        // is, so an inactive fleet with a missing record still shows red.
        if ((mark & kMarkInactive) && !(mark & 7)) c = QColor(170, 170, 170);
        icons[mark] = Dot(c, mark & kMarkInactive);
    }
    return icons[mark];
}

// Icon for a list row's icon index; values outside 0..9 get an empty icon.
QIcon ListIcon(int icon)
{
    static QIcon icons[10];
    if (icon < 0 || icon > 9) return QIcon();
    if (icons[icon].isNull()) {
        QColor c;
        switch (icon) {
        case 0:
        case 1: c = QColor(200, 200, 200); break;
        case 2:
        case 3: c = QColor(60, 170, 70); break;
        case 4:
        case 5: c = QColor(210, 40, 40); break;
        case 7: c = QColor(60, 110, 200); break;
        case 8: c = QColor(30, 30, 30); break;
        // Indexes 6 and 9 have no colour and get an empty icon, which is never cached, so they
        // take this path on every call.
        default: return QIcon();
        }
        // Only the odd indexes below 6 (1, 3 and 5) are ringed, so each pair of indexes shares a
        // colour and differs by the ring.
        icons[icon] = Dot(c, icon < 6 && (icon & 1));
    }
    return icons[icon];
}

// Role that holds a row's uint32 data on every tree item, list item and icon item, so every
// handler reads it back the same way.
constexpr int kDataRole = Qt::UserRole;

}  // namespace

CStatFrame::CStatFrame(CRaceDoc* doc, QWidget* parent) : CView(doc, parent)
{
    // The tool frame hosts the splitter as its form and owns the toolbar created below.
    m_frame = new RaceToolFrame("StatusBars", *this, this);
    m_split = new QSplitter(m_frame);
    m_tree = new QTreeWidget(m_split);
    m_tree->setHeaderHidden(true);
    // A QTreeWidget with no root decoration serves as a flat, multi-column, row-selecting list.
    m_list = new QTreeWidget(m_split);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setColumnCount(5);
    QStringList captions;
    for (const char* c : RaceStatusList::kColumns) captions << c;
    m_list->setHeaderLabels(captions);
    // Five widths to match the five column captions; the loop assumes RaceStatusList::kColumns has
    // five entries.
    const int widths[5] = {150, 30, 40, 60, 200};
    for (int i = 0; i < 5; ++i) m_list->setColumnWidth(i, widths[i]);
    // Columns 1 to 3 are centred in the header here and in every row by FillList.
    for (int i = 1; i < 4; ++i) m_list->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    m_split->addWidget(m_tree);
    m_split->addWidget(m_list);
    // Stored widths are clamped so a saved tiny or zero width still leaves at least 50 pixels on
    // the left and 100 on the right.
    m_split->setSizes({std::max(50, SettingInt("Left", 200)), std::max(100, SettingInt("Right", 480))});

    // The list's other styles: small icons and a plain list of the same rows.
    m_icons = new QListWidget(m_split);
    m_icons->setIconSize(QSize(16, 16));
    m_icons->setTextElideMode(Qt::ElideRight);
    // The icon list starts hidden as the splitter's third pane; SaveGeometry and SetListStyle rely
    // on the splitter having exactly three panes.
    m_icons->setVisible(false);
    m_split->addWidget(m_icons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_frame);
    // Placed after the splitter has all three panes, so the tool frame receives a complete form.
    m_frame->SetForm(m_split);
    m_frame->CreateToolbar("Race Status", "StatusToolbar", StatusToolbarIds());

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // While the tree is being rebuilt, removed or reused items can move the current item;
        // m_filling keeps those changes from overwriting m_selected or refilling the list.
        if (m_filling || !item) return;
        m_selected = item->data(0, kDataRole).toUInt();
        // Splits the item's data into its fleet and position parts to choose which rows the list
        // shows.
        FillList(StatusFleet(m_selected), StatusPosition(m_selected));
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ActivateTreeItem(item->data(0, kDataRole).toUInt()); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ActivateListRow(item->data(0, kDataRole).toUInt()); });
    connect(m_icons, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ActivateListRow(item->data(kDataRole).toUInt()); });
}

CStatFrame::~CStatFrame()
{
    // When the close hook has already saved the geometry, m_closed skips a second save at a point
    // where the frame may be gone.
    if (!m_closed) SaveGeometry();
    CRaceDoc* race = GetDocument();
    // Hands the tree's status bits to the race once more before the view goes, provided both
    // documents still exist.
    if (race && Event()) m_rows.StoreStatusBits(*race, *Event());
}

CRaceDoc* CStatFrame::GetDocument() const { return static_cast<CRaceDoc*>(m_doc); }

// Null whenever there is no race document, so callers check both pointers before building rows.
CWendaxDoc* CStatFrame::Event() const { return GetDocument() ? GetDocument()->Event() : nullptr; }

// Saved frame size, defaulting to 700 by 400.
QSize CStatFrame::InitialFrameSize() const { return QSize(SettingInt("Width", 700), SettingInt("Height", 400)); }

void CStatFrame::SaveGeometry()
{
    QSettings& s = Settings::Store();
    const QList<int> sizes = m_split->sizes();
    // Frame size is stored only when the view sits in a child frame.
    if (CChildFrame* f = Frame()) {
        s.setValue(QString("%1/Width").arg(kSection), f->width());
        s.setValue(QString("%1/Height").arg(kSection), f->height());
    }
    // The list and its icon styles share the right column; the shown one has its width.
    if (sizes.size() == 3 && sizes[0] + sizes[1] + sizes[2] > 0) {
        // For example, sizes {200, 0, 480} with the icon list showing store Left 200 and Right
        // 480. An all-zero layout, as a window that was never laid out reports, is not stored.
        s.setValue(QString("%1/Left").arg(kSection), sizes[0]);
        s.setValue(QString("%1/Right").arg(kSection), sizes[1] + sizes[2]);
    }
}

void CStatFrame::UpdateTitle()
{
    CRaceDoc* race = GetDocument();
    if (!race) return;
    if (CChildFrame* f = Frame())
        f->setWindowTitle(QString("Race #%1 - %2").arg(race->raceNumber).arg(ToQ(race->GetTitleField(0))));
}

void CStatFrame::OnInitialUpdate()
{
    // The window's size and the toolbar's layout are written when it closes, while the
    // frame is still whole.
    if (CChildFrame* f = Frame())
        m_frame->SaveLayoutOnClose(f, [this] {
            // The close hook saves the geometry while the frame still has its size.
            SaveGeometry();
            // Tells the destructor the geometry is already saved.
            m_closed = true;
        });
    UpdateTitle();
    // The tree must be built first, so that m_fleetItems holds the items the selection below
    // refers to.
    Refresh();
    if (CWendaxDoc* event = Event())
        if (int f = RaceStatusTree::FirstActive(*event); f && m_fleetItems[f]) m_tree->setCurrentItem(m_fleetItems[f]);
}

void CStatFrame::ShowFleet(int fleet)
{
    const StatusFleetNode& node = m_rows.Node(fleet);
    // A node with no fleet is not shown and gets no tree item.
    if (!node.fleet) return;
    QTreeWidgetItem*& top = m_fleetItems[fleet];
    // The top item is created once per fleet and kept in m_fleetItems through the reference. Later
    // rebuilds reuse it, so its text and data stay as first set while its icon is refreshed on
    // every call.
    if (!top) {
        top = new QTreeWidgetItem(m_tree);
        top->setText(0, ToQ(node.item.text));
        top->setData(0, kDataRole, node.item.data);
    }
    top->setIcon(0, TreeIcon(node.item.icon));
    // Children are overwritten in order; those beyond the new build are removed.
    int i = 0;
    for (const StatusTreeItem& c : node.children) {
        QTreeWidgetItem* child = i < top->childCount() ? top->child(i) : new QTreeWidgetItem(top);
        child->setText(0, ToQ(c.text));
        child->setIcon(0, TreeIcon(c.icon));
        child->setData(0, kDataRole, c.data);
        ++i;
    }
    while (top->childCount() > i) delete top->takeChild(top->childCount() - 1);
    // Re-expanded on every show, so a rebuilt fleet always shows its children.
    top->setExpanded(true);
}

void CStatFrame::Refresh()
{
    CRaceDoc* race = GetDocument();
    CWendaxDoc* event = Event();
    if (!race || !event) return;
    // Suppresses the tree's current-item handler for the whole rebuild.
    m_filling = true;
    m_rows.Build(*race, *event);
    for (int f : m_rows.Fleets()) ShowFleet(f);
    m_filling = false;
    // Reselects by data after the rebuild; SelectData falls back to the fleet's top item when the
    // old child is gone, and it refills the list.
    if (m_selected) SelectData(m_selected);
}

void CStatFrame::OnUpdate(int hint)
{
    CRaceDoc* race = GetDocument();
    CWendaxDoc* event = Event();
    if (!race || !event) return;
    m_filling = true;
    // A positive hint whose fleet part is at least 1 names one fleet, and only that fleet is
    // rebuilt. Zero, negative or fleet-less hints rebuild every fleet. AfterEdit sends row data as
    // the hint.
    if (hint > 0 && StatusFleet(static_cast<uint32_t>(hint)) >= 1) {
        const int fleet = StatusFleet(static_cast<uint32_t>(hint));
        // The tree is redrawn only when RebuildFleet reports true, but the status bits are stored
        // either way.
        if (m_rows.RebuildFleet(*race, *event, fleet)) ShowFleet(fleet);
        m_rows.StoreStatusBits(*race, *event);
    } else {
        m_rows.Build(*race, *event);
        for (int f : m_rows.Fleets()) ShowFleet(f);
    }
    m_filling = false;
    UpdateTitle();
    // Refills the list with the fleet and position it already showed, but only when the list has
    // shown something (ShownFleet() is 0 or more).
    if (m_listRows.ShownFleet() >= 0) FillList(m_listRows.ShownFleet(), m_listRows.ShownPosition());
}

bool CStatFrame::SelectData(uint32_t data)
{
    const int fleet = StatusFleet(data);
    // Only fleets 1 to 26 have slots in m_fleetItems; a fleet with no tree item yet also fails.
    if (fleet < 1 || fleet > 26 || !m_fleetItems[fleet]) return false;
    QTreeWidgetItem* top = m_fleetItems[fleet];
    QTreeWidgetItem* found = top->data(0, kDataRole).toUInt() == data ? top : nullptr;
    for (int i = 0; !found && i < top->childCount(); ++i)
        if (top->child(i)->data(0, kDataRole).toUInt() == data) found = top->child(i);
    // When neither the top item nor a child carries the data, the fleet's top item is chosen, so
    // m_selected may end up different from the data asked for.
    if (!found) found = top;
    m_selected = found->data(0, kDataRole).toUInt();
    m_tree->setCurrentItem(found);
    // Filled here explicitly, because setCurrentItem does not signal a change when the item is
    // already current.
    FillList(StatusFleet(m_selected), StatusPosition(m_selected));
    return true;
}

void CStatFrame::Step(FleetStep step)
{
    CWendaxDoc* event = Event();
    if (!event) return;
    // A zero from StepFleet means no fleet to move to, and the selection stays. Otherwise the data
    // built from the fleet with zero for its other two parts is selected; if no child has it,
    // SelectData lands on the fleet's top item.
    if (int f = RaceStatusTree::StepFleet(*event, StatusFleet(m_selected), step)) SelectData(StatusData(f, 0, 0));
}

void CStatFrame::FillList(int fleet, int position)
{
    CRaceDoc* race = GetDocument();
    CWendaxDoc* event = Event();
    if (!race || !event) return;
    m_list->clear();
    QList<QTreeWidgetItem*> items;
    // The rows come from m_listRows.Fill for the given fleet and position; the icon list below
    // reads the same rows back through Rows().
    for (const StatusListRow& r : m_listRows.Fill(*race, *event, fleet, position)) {
        auto* item =
            new QTreeWidgetItem(QStringList{ToQ(r.text), ToQ(r.checkedIn), ToQ(r.pos), ToQ(r.idStat), ToQ(r.comment)});
        item->setIcon(0, ListIcon(r.icon));
        item->setData(0, kDataRole, r.data);
        for (int i = 1; i < 4; ++i) item->setTextAlignment(i, Qt::AlignCenter);
        item->setToolTip(0, ToQ(r.text));
        item->setToolTip(4, ToQ(r.comment));
        items << item;
    }
    // Adds all rows at once after building them, rather than one insert per row.
    m_list->addTopLevelItems(items);
    m_icons->clear();
    for (const StatusListRow& r : m_listRows.Rows()) {
        auto* item = new QListWidgetItem(ListIcon(r.icon), ToQ(r.text), m_icons);
        item->setData(kDataRole, r.data);
        // The tooltip is "text - comment", or just the text when the comment is empty.
        item->setToolTip(ToQ(r.comment.empty() ? r.text : r.text + " - " + r.comment));
        item->setSizeHint(QSize(120, 22));  // one cell each; longer texts are cut
    }
}

void CStatFrame::AfterEdit(uint32_t data)
{
    CRaceDoc* race = GetDocument();
    // The race is marked modified before anything is rebuilt.
    race->SetModified();
    CWendaxDoc* event = Event();
    const int fleet = StatusFleet(data);
    // Only the edited fleet is rebuilt, and its status bits are stored only when that rebuild
    // reports true.
    if (event && m_rows.RebuildFleet(*race, *event, fleet)) {
        ShowFleet(fleet);
        m_rows.StoreStatusBits(*race, *event);
    }
    // The row data goes out as the hint, so other status views can rebuild just this fleet in
    // OnUpdate.
    race->UpdateAllViews(static_cast<int>(data), this);
    // Refills the list with whatever it showed before the edit.
    FillList(m_listRows.ShownFleet(), m_listRows.ShownPosition());
}

bool CStatFrame::RunDialog(const StatusActivation& what)
{
    CRaceDoc* race = GetDocument();
    CWendaxDoc* event = Event();
    if (!race || !event) return false;
    // The boat id table is built for this edit, so registrations changed since count.
    RaceEntryModel editor(*race, *event);
    // The editor and dialog boxes are local and last only for this one dialog.
    RaceDialogBoxes boxes(this);
    return RunStatusEdit(editor, boxes, what);
}

void CStatFrame::ActivateTreeItem(uint32_t data)
{
    CRaceDoc* race = GetDocument();
    if (!race) return;
    // The double-clicked item becomes the selection even when its edit turns out to be
    // unavailable.
    m_selected = data;
    StatusActivation a = RaceStatusList::ActivateTree(data);
    // A start edit whose record the race lacks is turned into NotAvailable, so the user gets the
    // message rather than an empty dialog.
    if (a.action == StatusAction::EditStart && !race->GetRecord(a.record)) a.action = StatusAction::NotAvailable;
    if (a.action == StatusAction::NotAvailable) {
        ShowMessage(kEditNotAvailable);
        return;
    }
    // A check-in edit is reported with the fleet's check-in data, e.g. fleet 2 gives StatusData(2,
    // kStatCheckin, 0), rather than with the clicked item's data.
    if (RunDialog(a)) AfterEdit(a.action == StatusAction::Checkin ? StatusData(a.fleet, kStatCheckin, 0) : data);
}

void CStatFrame::ActivateListRow(uint32_t data)
{
    CRaceDoc* race = GetDocument();
    if (!race) return;
    // Activate decides the action from the row data; for Added it has already made the change
    // itself.
    const StatusActivation a = m_listRows.Activate(*race, data);
    switch (a.action) {
    case StatusAction::None: return;
    case StatusAction::NotAvailable: ShowMessage(kEditNotAvailable); return;
    // Added needs no dialog; the tree and the list only have to catch up.
    case StatusAction::Added: AfterEdit(data); return;
    default:
        if (RunDialog(a)) AfterEdit(data);
        return;
    }
}

int CStatFrame::MenuId() const { return Cmd::StatusMenu; }

const std::vector<int>& CStatFrame::StatusToolbarIds()
{
    // Static, so every call returns the same vector; the zero entries stand between the three
    // groups of buttons.
    static const std::vector<int> ids{
        Cmd::FileSave,       Cmd::RaceDone,           Cmd::RefreshStatus, 0,
        Cmd::RaceProperties, Cmd::RegistrationChange, Cmd::FleetCheckin,  0,
        Cmd::RecordFirst,    Cmd::RecordPrevious,     Cmd::RecordNext,    Cmd::RecordLast};
    return ids;
}

void CStatFrame::SetListStyle(ListStyle style)
{
    // Sizes are read before the panes' visibility changes, so the right-hand width can be handed
    // to whichever pane now shows.
    const QList<int> before = m_split->sizes();
    m_style = style;
    m_list->setVisible(style == ListStyle::Details);
    m_icons->setVisible(style != ListStyle::Details);
    // Small icons: the icon with its text beside it, in rows, free to be moved about; list:
    // the same in columns.
    m_icons->setViewMode(QListView::ListMode);
    if (style == ListStyle::SmallIcons) {
        // Left-to-right flow with wrapping lays the icons out in rows; Free lets the user drag
        // them.
        m_icons->setFlow(QListView::LeftToRight);
        m_icons->setMovement(QListView::Free);
    } else if (style == ListStyle::List) {
        // Top-to-bottom flow with wrapping lays the items out in columns, and they stay in place.
        m_icons->setFlow(QListView::TopToBottom);
        m_icons->setMovement(QListView::Static);
    }
    m_icons->setWrapping(style != ListStyle::Details);
    // Adjust re-lays the items whenever the pane is resized.
    m_icons->setResizeMode(QListView::Adjust);
    if (before.size() == 3) {
        const int right = before[1] + before[2];
        const bool details = style == ListStyle::Details;
        // The combined right width moves to the pane now shown, e.g. {200, 480, 0} switched to
        // SmallIcons becomes {200, 0, 480}.
        m_split->setSizes({before[0], details ? right : 0, details ? 0 : right});
    }
}

void CStatFrame::LineUpIcons()
{
    // Only the small-icons style has freely moved icons to line up.
    if (m_style != ListStyle::SmallIcons) return;
    // Switches to Snap and lays the items out again, then returns to Free so icons can still be
    // dragged afterwards.
    m_icons->setMovement(QListView::Snap);
    m_icons->doItemsLayout();
    m_icons->setMovement(QListView::Free);
}

void CStatFrame::Checkin()
{
    const int fleet = StatusFleet(m_selected);
    // Needs a selected item in fleets 1 to 26; without one, nothing happens.
    if (fleet < 1 || fleet > 26) return;
    // The activation carries only the action and the fleet.
    StatusActivation a;
    a.action = StatusAction::Checkin;
    a.fleet = fleet;
    if (RunDialog(a)) AfterEdit(StatusData(fleet, kStatCheckin, 0));
}

void CStatFrame::RaceProperties()
{
    CRaceDoc* race = GetDocument();
    CWendaxDoc* event = Event();
    if (!race || !event) return;
    RaceEntryModel editor(*race, *event);
    RaceDialogBoxes boxes(this);
    editor.RaceProperties(boxes);  // marks the race modified and tells every view
    // The title is refreshed here because the properties may have changed the race's title field.
    UpdateTitle();
}

bool CStatFrame::OnCommand(int id)
{
    switch (id) {
    case Cmd::RefreshStatus: Refresh(); break;
    case Cmd::RecordFirst: Step(FleetStep::First); break;
    case Cmd::RecordPrevious: Step(FleetStep::Previous); break;
    case Cmd::RecordNext: Step(FleetStep::Next); break;
    case Cmd::RecordLast: Step(FleetStep::Last); break;
    case Cmd::FleetCheckin: Checkin(); break;
    case Cmd::RaceProperties: RaceProperties(); break;
    case Cmd::SendRace:
        if (GetDocument()) MailCommands::SendDocument(*GetDocument());
        break;
    case Cmd::RaceDone:
        // Closing the child frame runs the close hook, which saves the geometry.
        if (CChildFrame* f = Frame()) f->close();
        break;
    case Cmd::ViewSmallIcons: SetListStyle(ListStyle::SmallIcons); break;
    case Cmd::ViewList: SetListStyle(ListStyle::List); break;
    case Cmd::ViewDetails: SetListStyle(ListStyle::Details); break;
    case Cmd::ViewLineUp: LineUpIcons(); break;
    case Cmd::WindowSplit: {
        // Back to the widths the window opened with.
        const int left = std::max(50, SettingInt("Left", 200)), right = std::max(100, SettingInt("Right", 480));
        const bool details = m_style == ListStyle::Details;
        // The stored width goes to whichever right pane the current style shows.
        m_split->setSizes({left, details ? right : 0, details ? 0 : right});
        break;
    }
    // The race entry window's commands that this window does not run.
    case Cmd::RegistrationChange:
    case Cmd::FleetStart:
    case Cmd::BoatFinish:
    // These are accepted and do nothing, so they count as handled here.
    case Cmd::RaceCancel: break;
    // Any other id returns false and is left unhandled by this view.
    default: return false;
    }
    return true;
}

bool CStatFrame::OnUpdateCommand(int id, CmdUI& ui)
{
    switch (id) {
    case Cmd::RegistrationChange:
    case Cmd::FleetStart:
    case Cmd::BoatFinish:
    // Shown disabled, matching OnCommand, which ignores them.
    case Cmd::RaceCancel: ui.enabled = false; return true;
    // Check-in needs a selection whose fleet part is at least 1.
    case Cmd::FleetCheckin: ui.enabled = StatusFleet(m_selected) >= 1; return true;
    case Cmd::ViewSmallIcons:
    case Cmd::ViewList:
    case Cmd::ViewDetails: {
        const ListStyle style = id == Cmd::ViewSmallIcons ? ListStyle::SmallIcons
                                : id == Cmd::ViewList     ? ListStyle::List
                                                          : ListStyle::Details;
        ui.enabled = true;
        ui.checkable = true;
        // Each style command is checkable, and only the one matching the current style is checked.
        ui.checked = m_style == style;
        return true;
    }
    case Cmd::ViewLineUp: ui.enabled = m_style == ListStyle::SmallIcons; return true;
    case Cmd::RefreshStatus:
    case Cmd::RecordFirst:
    case Cmd::RecordPrevious:
    case Cmd::RecordNext:
    case Cmd::RecordLast:
    case Cmd::RaceProperties:
    case Cmd::SendRace:
    case Cmd::RaceDone:
    // Each of these needs a race document.
    case Cmd::WindowSplit: ui.enabled = GetDocument() != nullptr; return true;
    default: return false;
    }
}
