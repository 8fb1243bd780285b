#include "status/CStatFrame.h"

#include "docview/CChildFrame.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "platform/Settings.h"
#include "race/CRaceDoc.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

CStatFrame::RecordDialogHook& Hook()
{
    static CStatFrame::RecordDialogHook hook;
    return hook;
}

constexpr const char* kSection = "StatusView";

int SettingInt(const char* key, int fallback)
{
    return Settings::Store().value(QString("%1/%2").arg(kSection, key), fallback).toInt();
}

QIcon Dot(QColor fill, bool ring)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(ring ? QPen(Qt::darkGray, 2) : QPen(fill.darker(), 1));
    g.setBrush(fill);
    g.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(p);
}

// Tree icons by mark: red for a missing record, amber for a count that differs, green when
// complete; an inactive fleet's are grey-ringed.
QIcon TreeIcon(int mark)
{
    static QIcon icons[16];
    mark &= 15;
    if (icons[mark].isNull()) {
        QColor c = (mark & kMarkMissing)                             ? QColor(210, 40, 40)
                   : (mark & (kMarkCheckinCount | kMarkFinishCount)) ? QColor(235, 170, 20)
                                                                     : QColor(60, 170, 70);
        if ((mark & kMarkInactive) && !(mark & 7)) c = QColor(170, 170, 170);
        icons[mark] = Dot(c, mark & kMarkInactive);
    }
    return icons[mark];
}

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
        default: return QIcon();
        }
        icons[icon] = Dot(c, icon < 6 && (icon & 1));
    }
    return icons[icon];
}

constexpr int kDataRole = Qt::UserRole;

}  // namespace

void CStatFrame::SetRecordDialogHook(RecordDialogHook hook) { Hook() = std::move(hook); }

CStatFrame::CStatFrame(CRaceDoc* doc, QWidget* parent) : CView(doc, parent)
{
    auto* tools = new QToolBar(this);
    tools->addAction("Refresh - Status", this, &CStatFrame::Refresh);
    tools->addSeparator();
    tools->addAction("First", this, [this] { Step(FleetStep::First); });
    tools->addAction("Previous", this, [this] { Step(FleetStep::Previous); });
    tools->addAction("Next", this, [this] { Step(FleetStep::Next); });
    tools->addAction("Last", this, [this] { Step(FleetStep::Last); });

    m_split = new QSplitter(this);
    m_tree = new QTreeWidget(m_split);
    m_tree->setHeaderHidden(true);
    m_list = new QTreeWidget(m_split);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setColumnCount(5);
    QStringList captions;
    for (const char* c : RaceStatusList::kColumns) captions << c;
    m_list->setHeaderLabels(captions);
    const int widths[5] = {150, 30, 40, 60, 200};
    for (int i = 0; i < 5; ++i) m_list->setColumnWidth(i, widths[i]);
    for (int i = 1; i < 4; ++i) m_list->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    m_split->addWidget(m_tree);
    m_split->addWidget(m_list);
    m_split->setSizes({std::max(50, SettingInt("Left", 200)), std::max(100, SettingInt("Right", 480))});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_split);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling || !item) return;
        m_selected = item->data(0, kDataRole).toUInt();
        FillList(StatusFleet(m_selected), StatusPosition(m_selected));
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ActivateTreeItem(item->data(0, kDataRole).toUInt()); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ActivateListRow(item->data(0, kDataRole).toUInt()); });
}

CStatFrame::~CStatFrame()
{
    SaveGeometry();
    CRaceDoc* race = GetDocument();
    if (race && Event()) m_rows.StoreStatusBits(*race, *Event());
}

CRaceDoc* CStatFrame::GetDocument() const { return static_cast<CRaceDoc*>(m_doc); }

CWendaxDoc* CStatFrame::Event() const { return GetDocument() ? GetDocument()->Event() : nullptr; }

QSize CStatFrame::InitialFrameSize() const { return QSize(SettingInt("Width", 700), SettingInt("Height", 400)); }

void CStatFrame::SaveGeometry()
{
    QSettings& s = Settings::Store();
    const QList<int> sizes = m_split->sizes();
    if (CChildFrame* f = Frame()) {
        s.setValue(QString("%1/Width").arg(kSection), f->width());
        s.setValue(QString("%1/Height").arg(kSection), f->height());
    }
    if (sizes.size() == 2 && sizes[0] + sizes[1] > 0) {
        s.setValue(QString("%1/Left").arg(kSection), sizes[0]);
        s.setValue(QString("%1/Right").arg(kSection), sizes[1]);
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
    UpdateTitle();
    Refresh();
    if (CWendaxDoc* event = Event())
        if (int f = RaceStatusTree::FirstActive(*event); f && m_fleetItems[f]) m_tree->setCurrentItem(m_fleetItems[f]);
}

void CStatFrame::ShowFleet(int fleet)
{
    const StatusFleetNode& node = m_rows.Node(fleet);
    if (!node.fleet) return;
    QTreeWidgetItem*& top = m_fleetItems[fleet];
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
    top->setExpanded(true);
}

void CStatFrame::Refresh()
{
    CRaceDoc* race = GetDocument();
    CWendaxDoc* event = Event();
    if (!race || !event) return;
    m_filling = true;
    m_rows.Build(*race, *event);
    for (int f : m_rows.Fleets()) ShowFleet(f);
    m_filling = false;
    if (m_selected) SelectData(m_selected);
}

void CStatFrame::OnUpdate(int hint)
{
    CRaceDoc* race = GetDocument();
    CWendaxDoc* event = Event();
    if (!race || !event) return;
    m_filling = true;
    if (hint > 0 && StatusFleet(static_cast<uint32_t>(hint)) >= 1) {
        const int fleet = StatusFleet(static_cast<uint32_t>(hint));
        if (m_rows.RebuildFleet(*race, *event, fleet)) ShowFleet(fleet);
        m_rows.StoreStatusBits(*race, *event);
    } else {
        m_rows.Build(*race, *event);
        for (int f : m_rows.Fleets()) ShowFleet(f);
    }
    m_filling = false;
    UpdateTitle();
    if (m_listRows.ShownFleet() >= 0) FillList(m_listRows.ShownFleet(), m_listRows.ShownPosition());
}

bool CStatFrame::SelectData(uint32_t data)
{
    const int fleet = StatusFleet(data);
    if (fleet < 1 || fleet > 26 || !m_fleetItems[fleet]) return false;
    QTreeWidgetItem* top = m_fleetItems[fleet];
    QTreeWidgetItem* found = top->data(0, kDataRole).toUInt() == data ? top : nullptr;
    for (int i = 0; !found && i < top->childCount(); ++i)
        if (top->child(i)->data(0, kDataRole).toUInt() == data) found = top->child(i);
    if (!found) found = top;
    m_selected = found->data(0, kDataRole).toUInt();
    m_tree->setCurrentItem(found);
    FillList(StatusFleet(m_selected), StatusPosition(m_selected));
    return true;
}

void CStatFrame::Step(FleetStep step)
{
    CWendaxDoc* event = Event();
    if (!event) return;
    if (int f = RaceStatusTree::StepFleet(*event, StatusFleet(m_selected), step)) SelectData(StatusData(f, 0, 0));
}

void CStatFrame::FillList(int fleet, int position)
{
    CRaceDoc* race = GetDocument();
    CWendaxDoc* event = Event();
    if (!race || !event) return;
    m_list->clear();
    QList<QTreeWidgetItem*> items;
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
    m_list->addTopLevelItems(items);
}

void CStatFrame::AfterEdit(uint32_t data)
{
    CRaceDoc* race = GetDocument();
    race->SetModified();
    CWendaxDoc* event = Event();
    const int fleet = StatusFleet(data);
    if (event && m_rows.RebuildFleet(*race, *event, fleet)) {
        ShowFleet(fleet);
        m_rows.StoreStatusBits(*race, *event);
    }
    race->UpdateAllViews(static_cast<int>(data), this);
    FillList(m_listRows.ShownFleet(), m_listRows.ShownPosition());
}

void CStatFrame::ActivateTreeItem(uint32_t data)
{
    CRaceDoc* race = GetDocument();
    if (!race) return;
    m_selected = data;
    StatusActivation a = RaceStatusList::ActivateTree(data);
    if (a.action == StatusAction::EditStart && !race->GetRecord(a.record)) a.action = StatusAction::NotAvailable;
    if (a.action == StatusAction::NotAvailable) {
        ShowMessage(kEditNotAvailable);
        return;
    }
    if (Hook() && Hook()(*race, a))
        AfterEdit(a.action == StatusAction::Checkin ? StatusData(a.fleet, kStatCheckin, 0) : data);
}

void CStatFrame::ActivateListRow(uint32_t data)
{
    CRaceDoc* race = GetDocument();
    if (!race) return;
    const StatusActivation a = m_listRows.Activate(*race, data);
    switch (a.action) {
    case StatusAction::None: return;
    case StatusAction::NotAvailable: ShowMessage(kEditNotAvailable); return;
    case StatusAction::Added: AfterEdit(data); return;
    default:
        if (Hook() && Hook()(*race, a)) AfterEdit(data);
        return;
    }
}
