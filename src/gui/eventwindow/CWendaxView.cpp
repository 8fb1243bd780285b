#include "eventwindow/CWendaxView.h"

#include "app/CommandIds.h"
#include "eventwindow/EventCommandTable.h"
#include "eventwindow/TriStateButton.h"
#include "docview/CChildFrame.h"
#include "event/CWendaxDoc.h"
#include "event/FleetActivation.h"
#include "platform/QtConvert.h"
#include "platform/Settings.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace EventLayout;

namespace {

// The drawing surface inside the scroll area; the buttons are its children.
class EventCanvas : public QWidget {
public:
    EventCanvas(CWendaxView* view, QWidget* parent) : QWidget(parent), m_view(view)
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_view->Paint(p);
    }
    void contextMenuEvent(QContextMenuEvent* e) override { e->ignore(); }

private:
    CWendaxView* m_view;
};

QFont TextFont()
{
    QFont f("Arial");
    f.setPointSize(10);
    return f;
}

QFont TitleFont()
{
    QFont f("Arial");
    f.setPointSize(16);
    return f;
}

QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// A scroll area whose scroll bars page by the event window's fixed page steps: a click in
// a scroll bar's trough moves as far as Page Up / Page Down do. Qt resets the page steps
// to the viewport size whenever the area or its canvas is resized, so they are set again.
class PagedScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        SetPageSteps();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool handled = QScrollArea::eventFilter(watched, event);
        if (event->type() == QEvent::Resize) SetPageSteps();
        return handled;
    }
    bool event(QEvent* event) override
    {
        const bool handled = QScrollArea::event(event);
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::StyleChange) SetPageSteps();
        return handled;
    }

private:
    void SetPageSteps()
    {
        horizontalScrollBar()->setPageStep(kPageWidth);
        verticalScrollBar()->setPageStep(kPageHeight);
    }
};

}  // namespace

CWendaxView::CWendaxView(CWendaxDoc* doc, QWidget* parent) : CView(doc, parent)
{
    m_switches = Settings::Get(WendaxSetting::kCtlFlags);
    m_switches = m_switches.leftJustified(6, '.', true);
    m_scroll = new PagedScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_canvas = new EventCanvas(this, m_scroll);
    m_scroll->setWidget(m_canvas);
    m_scroll->viewport()->setAutoFillBackground(true);
    m_scroll->viewport()->setPalette(m_canvas->palette());
    m_scroll->viewport()->installEventFilter(this);
    m_scroll->horizontalScrollBar()->setSingleStep(kLineStep);
    m_scroll->verticalScrollBar()->setSingleStep(kLineStep);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    setFocusPolicy(Qt::StrongFocus);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    setMinimumSize(200, 150);
}

CWendaxView::~CWendaxView() { Settings::Set(WendaxSetting::kCtlFlags, m_switches); }

CWendaxDoc* CWendaxView::GetDocument() const { return static_cast<CWendaxDoc*>(m_doc); }

QWidget* CWendaxView::Canvas() const { return m_canvas; }

int CWendaxView::MenuId() const { return Cmd::EventMenu; }

int CWendaxView::ToolbarId() const { return Cmd::EventMenu; }

TriStateButton* CWendaxView::ListButton(int list) const
{
    auto it = m_listButtons.find(list);
    return it == m_listButtons.end() ? nullptr : it->second;
}

TriStateButton* CWendaxView::FleetButton(int slot) const
{
    auto it = m_fleetButtons.find(slot);
    return it == m_fleetButtons.end() ? nullptr : it->second;
}

void CWendaxView::OnInitialUpdate()
{
    Relayout();
    UpdateFrameTitle();
}

void CWendaxView::OnUpdate(int)
{
    // Every notice, whatever its hint, redraws the whole window. The frame title was set
    // on first display and stays: a later Save As or new-event setup leaves it.
    Relayout();
    m_canvas->update();
}

QSize CWendaxView::InitialFrameSize() const { return QSize(kScrollWidth + 40, std::max(m_maxHeight, 300) + 50); }

void CWendaxView::UpdateFrameTitle()
{
    if (CChildFrame* frame = Frame())
        frame->setWindowTitle(
            QString("Wendax Event Control => %1").arg(GetDocument() ? ToQ(GetDocument()->Title()) : QString()));
}

void CWendaxView::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    Relayout();
}

bool CWendaxView::eventFilter(QObject* watched, QEvent* event)
{
    // The centre and the canvas follow the visible width.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) Relayout();
    return CView::eventFilter(watched, event);
}

void CWendaxView::Relayout()
{
    CWendaxDoc* doc = GetDocument();
    if (!doc) return;
    const int viewportWidth = m_scroll->viewport()->width();
    m_centre = std::max(viewportWidth, kScrollWidth) / 2;
    m_column = std::max(m_centre, kMinColumn);
    doc->RebuildActiveFleets();

    int y = kTop;
    m_listOrder.clear();
    for (int list = 0; list < kMaxFleetLists; ++list) {
        FleetListInfo info = GetFleetListInfo(*doc, list);
        TriStateButton* b = ListButton(list);
        if (!info.exists) {
            if (b) {
                delete b;
                m_listButtons.erase(list);
            }
            continue;
        }
        if (!b) {
            b = new TriStateButton(m_canvas);
            b->setFont(TextFont());
            connect(b, &QAbstractButton::clicked, this, [this, list] { ClickList(list); });
            m_listButtons[list] = b;
        }
        b->setText(ToQ(info.name));
        b->setEnabled(info.Enabled());
        b->SetState(info.State());
        b->setGeometry(5, y, 150, 27);
        b->show();
        m_listOrder.push_back(list);
        y += kRowHeight;
    }
    m_fleetOrder.clear();
    for (int slot = 1; slot <= 26; ++slot) {
        TriStateButton* b = FleetButton(slot);
        if (!HasFleetButton(*doc, slot)) {
            if (b) {
                delete b;
                m_fleetButtons.erase(slot);
            }
            continue;
        }
        if (!b) {
            b = new TriStateButton(m_canvas);
            b->setFont(TextFont());
            connect(b, &QAbstractButton::clicked, this, [this, slot] { ClickFleet(slot); });
            m_fleetButtons[slot] = b;
        }
        b->setText(ToQ(FleetCaption(doc->control[slot], slot)));
        b->setEnabled(IsFleetDefined(*doc, slot));
        b->SetState(IsFleetActive(*doc, slot) ? ButtonState::On : ButtonState::Off);
        b->setGeometry(4, y, 110, 27);
        b->show();
        m_fleetOrder.push_back(slot);
        y += kRowHeight;
    }
    m_raceOrder.clear();
    for (int r = 1; r <= 99; ++r)
        if (doc->raceStatus[r].state != 0) m_raceOrder.push_back(r);
    const int raceBottom = kRaceTop + static_cast<int>(m_raceOrder.size()) * kRaceRowHeight;
    m_maxHeight = std::max({m_maxHeight, y + 10, raceBottom + 10});
    m_canvas->resize(std::max(viewportWidth, kScrollWidth), std::max(m_maxHeight, m_scroll->viewport()->height()));
}

void CWendaxView::Paint(QPainter& p)
{
    CWendaxDoc* doc = GetDocument();
    if (!doc) return;
    const int centre = m_centre;
    const int wide = 4 * centre;
    p.setPen(Qt::black);
    const evtControl& event = doc->control[0];
    if (event.title) {
        p.setFont(TitleFont());
        p.drawText(QRect(centre - wide / 2, 5, wide, 40), Qt::AlignHCenter | Qt::AlignTop,
                   ToQ(event.TitleField(kTitleLine1)));
        p.drawText(QRect(centre - wide / 2, 30, wide, 40), Qt::AlignHCenter | Qt::AlignTop,
                   ToQ(event.TitleField(kTitleLine2)));
    }
    p.setFont(TextFont());
    p.drawText(QRect(0, 60, 2 * centre - 20, 30), Qt::AlignRight | Qt::AlignTop, PathToQ(doc->BaseName()));

    int y = kTop + static_cast<int>(m_listOrder.size()) * kRowHeight;
    bool anyActive = false;
    for (int slot : m_fleetOrder) {
        const evtControl& c = doc->control[slot];
        anyActive = anyActive || IsFleetActive(*doc, slot);
        p.drawText(QPoint(120, y - 2 + p.fontMetrics().ascent()), ToQ(FleetTitleText(c)));
        p.drawText(QPoint(120, y + 11 + p.fontMetrics().ascent()), ToQ(FleetCountText(c)));
        y += kRowHeight;
    }
    if (!anyActive) {
        p.save();
        p.setFont(TitleFont());
        p.setPen(QColor(255, 0, 0));
        p.drawText(QPoint(50, 55 + p.fontMetrics().ascent()), "WARNING no Fleets are active");
        p.restore();
    }

    const int ascent = p.fontMetrics().ascent();
    p.drawText(QPoint(m_column, kTop + ascent), "Race file status");
    int ry = kRaceTop;
    for (int r : m_raceOrder) {
        const RaceStatus& rs = doc->raceStatus[r];
        p.setPen(ToColor(RaceRowColour(rs, ShowStatusColours())));
        p.drawText(QPoint(m_column + 10, ry + ascent), ToQ(RaceNumberText(r)));
        if (rs.state & kRaceExists)
            p.drawText(QPoint(m_column + 30, ry + ascent), ToQ(RaceRowText(rs, ShowRaceTitles())));
        ry += kRaceRowHeight;
    }
}

void CWendaxView::ClickList(int list)
{
    if (CWendaxDoc* doc = GetDocument()) {
        ClickListButton(*doc, list);
        AfterActiveFleetsChange();
    }
}

void CWendaxView::ClickFleet(int slot)
{
    if (CWendaxDoc* doc = GetDocument()) {
        ClickFleetButton(*doc, slot);
        AfterActiveFleetsChange();
    }
}

void CWendaxView::AfterActiveFleetsChange()
{
    Relayout();
    m_canvas->update();
    emit ActiveFleetsChanged();
}

void CWendaxView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* v = m_scroll->verticalScrollBar();
    QScrollBar* h = m_scroll->horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageUp: v->setValue(v->value() - kPageHeight); break;
    case Qt::Key_PageDown: v->setValue(v->value() + kPageHeight); break;
    case Qt::Key_Home:
        v->setValue(0);
        h->setValue(0);
        break;
    case Qt::Key_End:
        v->setValue(v->maximum());
        h->setValue(h->maximum());
        break;
    case Qt::Key_Up: v->setValue(v->value() - kLineStep); break;
    case Qt::Key_Down: v->setValue(v->value() + kLineStep); break;
    case Qt::Key_Left: h->setValue(h->value() - kLineStep); break;
    case Qt::Key_Right: h->setValue(h->value() + kLineStep); break;
    default: CView::keyPressEvent(event); return;
    }
    event->accept();
}

Hit CWendaxView::ChooseContext(QPoint viewportPos)
{
    const int x = viewportPos.x() + m_scroll->horizontalScrollBar()->value() - m_column;
    const int y = viewportPos.y() + m_scroll->verticalScrollBar()->value() - kTop;
    Hit hit = HitTest(x, y, static_cast<int>(m_listOrder.size()), static_cast<int>(m_fleetOrder.size()),
                      static_cast<int>(m_raceOrder.size()));
    switch (hit.area) {
    case Area::List: m_selectedList = m_listOrder[hit.row]; break;
    case Area::Fleet: m_selectedFleet = m_fleetOrder[hit.row]; break;
    case Area::Race: m_selectedRace = m_raceOrder[hit.row - 1]; break;
    case Area::General: break;
    }
    return hit;
}

void CWendaxView::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint local;
    if (event->reason() == QContextMenuEvent::Keyboard) local = QPoint(5, 5);
    else local = m_scroll->viewport()->mapFromGlobal(event->globalPos());
    RunContextMenu(local, m_scroll->viewport()->mapToGlobal(local));
    event->accept();
}

void CWendaxView::RunContextMenu(QPoint viewportPos, QPoint globalPos)
{
    const Hit hit = ChooseContext(viewportPos);
    QMenu menu(this);
    menu.setToolTipsVisible(false);
    // A pop-up menu is a window of its own, so its actions' prompts stop there; the
    // view passes them on to the main window's status bar, and clears it when the menu goes.
    auto showPrompt = [this](const QString& text) {
        QStatusTipEvent tip(text);
        QCoreApplication::sendEvent(this, &tip);
    };
    connect(&menu, &QMenu::hovered, this, [showPrompt](QAction* a) { showPrompt(a->statusTip()); });
    connect(&menu, &QMenu::aboutToHide, this, [showPrompt] { showPrompt(QString()); });
    for (int id : ContextCommands(hit.area)) {
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        const EventCommand* c = EventCommandTable::Find(id);
        QAction* a = menu.addAction(QString::fromLatin1(c->contextText ? c->contextText : c->menuText));
        if (c->prompt) a->setStatusTip(QString::fromLatin1(c->prompt));
        CmdUI ui;
        OnUpdateCommand(id, ui);
        a->setEnabled(ui.enabled);
        a->setCheckable(ui.checkable);
        a->setChecked(ui.checked);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    menu.exec(globalPos);
}
