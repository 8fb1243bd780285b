/*
 * Shows an event document in a scrolling window: list and fleet toggle buttons down the left with
 * fleet texts beside them, the event title and base name at the top, and a column of race rows.
 * Relayout is the central step. It rebuilds the active fleets, creates or deletes buttons to match
 * the document, measures the texts, arranges the geometry for the visible width and sizes the
 * canvas. Paint, the tool tip and the context hit test then read the stored geometry and order
 * lists. Relayout runs on first display, on every document update, on every resize and after each
 * button click.
 */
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
#include <QHelpEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace EventLayout;

namespace {

// The drawing surface inside the scroll area; the buttons are its children.
class EventCanvas : public QWidget {
public:
    // White background, filled before each paint, so Paint only has to draw text.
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
    // Ignored so the event passes on to the parent widgets, where the view's contextMenuEvent
    // builds the menu.
    void contextMenuEvent(QContextMenuEvent* e) override { e->ignore(); }
    bool event(QEvent* e) override
    {
        // A fleet text that had to be shortened shows itself whole in a tool tip.
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            const QString tip = m_view->FleetTextTip(help->pos());
            // Returns true either way; outside a shortened fleet text, any tip already shown is
            // hidden.
            if (tip.isEmpty()) QToolTip::hideText();
            else QToolTip::showText(help->globalPos(), tip, this);
            return true;
        }
        return QWidget::event(e);
    }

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

const QString kRaceHeading = QStringLiteral("Race file status");
const QString kNoFleetWarning = QStringLiteral("WARNING no Fleets are active");

// The text, shortened with "..." when it is wider than `width` (the widths are whole pixels,
// so a text measured as exactly `width` is drawn whole).
QString FitText(const QFontMetrics& fm, const QString& text, int width)
{
    return fm.horizontalAdvance(text) <= width ? text : fm.elidedText(text, Qt::ElideRight, width);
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
        // The base class runs first, since its own resize handling is what resets the page steps.
        const bool handled = QScrollArea::eventFilter(watched, event);
        if (event->type() == QEvent::Resize) SetPageSteps();
        return handled;
    }
    bool event(QEvent* event) override
    {
        const bool handled = QScrollArea::event(event);
        // The steps are also set again after layout requests and style changes.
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
    // The control switches are kept as text, padded with '.' or cut so that the string always has
    // exactly six characters.
    m_switches = Settings::Get(WendaxSetting::kCtlFlags);
    m_switches = m_switches.leftJustified(6, '.', true);
    m_scroll = new PagedScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Not resizable: Relayout sets the canvas size itself, so content larger than the viewport
    // scrolls.
    m_scroll->setWidgetResizable(false);
    m_canvas = new EventCanvas(this, m_scroll);
    m_scroll->setWidget(m_canvas);
    m_scroll->viewport()->setAutoFillBackground(true);
    m_scroll->viewport()->setPalette(m_canvas->palette());
    // The view watches the viewport's resizes (see eventFilter) so it can relayout when the
    // visible width changes.
    m_scroll->viewport()->installEventFilter(this);
    m_scroll->horizontalScrollBar()->setSingleStep(kLineStep);
    m_scroll->verticalScrollBar()->setSingleStep(kLineStep);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    // The view takes keyboard focus and the scroll area takes none, so arrow and page keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    setMinimumSize(200, 150);
}

// The switches are written back when the view is destroyed.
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

// Wide enough for every fleet text and race row; the main area bounds it.
QSize CWendaxView::InitialFrameSize() const
{
    // Example: a full width of 600 gives 640. A tallest layout of 200 still gives a height of 350,
    // because 300 is the floor.
    return QSize(FullWidth(m_measures) + 40, std::max(m_maxHeight, 300) + 50);
}

void CWendaxView::UpdateFrameTitle()
{
    // When there is no frame yet, nothing is set.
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
    // Without a document nothing is laid out, and the stored geometry stays as it was.
    if (!doc) return;
    // Arrange below reads ActiveFleets, so the active fleets are rebuilt first.
    doc->RebuildActiveFleets();

    m_listOrder.clear();
    // Buttons are kept per list index across relayouts. Each is created on first need with a click
    // handler bound to that index, deleted when its list no longer exists, and otherwise only
    // refreshed. m_listOrder records the lists that got a row, in index order.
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
        m_listOrder.push_back(list);
    }
    m_fleetOrder.clear();
    // Fleet slots 1 to 26 work the same way. A slot can keep its button while the fleet is not
    // defined; the button is then disabled.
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
        m_fleetOrder.push_back(slot);
    }
    m_raceOrder.clear();
    // Race numbers run from 1 to 99; a race whose state is 0 gets no row.
    for (int r = 1; r <= 99; ++r)
        if (doc->raceStatus[r].state != 0) m_raceOrder.push_back(r);

    m_measures = Measure();
    const int viewportWidth = m_scroll->viewport()->width();
    m_geometry = Arrange(m_measures, viewportWidth, doc->ActiveFleets().empty());
    m_centre = m_geometry.centre;
    m_column = m_geometry.column;
    // Rows count on from the lists into the fleets: with 2 lists, the first fleet button is row 2.
    // Paint and FleetTextTip start their fleet rows at the list count for the same reason.
    int row = 0;
    for (int list : m_listOrder) {
        const Rect r = m_geometry.ListButton(row++);
        ListButton(list)->setGeometry(r.x, r.y, r.w, r.h);
        ListButton(list)->show();
    }
    for (int slot : m_fleetOrder) {
        const Rect r = m_geometry.FleetButton(row++);
        FleetButton(slot)->setGeometry(r.x, r.y, r.w, r.h);
        FleetButton(slot)->show();
    }
    const int leftBottom = kTop + row * m_geometry.rowHeight;
    const int raceBottom = m_geometry.raceTop + static_cast<int>(m_raceOrder.size()) * m_geometry.raceRowHeight;
    // The height only grows across relayouts, so the canvas keeps its height after rows go away.
    // The +10 leaves a margin below the last row.
    m_maxHeight = std::max({m_maxHeight, leftBottom + 10, raceBottom + 10});
    // The canvas is at least the viewport's size, so it fills the visible area; larger content
    // brings in scroll bars.
    m_canvas->resize(std::max(viewportWidth, m_geometry.width), std::max(m_maxHeight, m_scroll->viewport()->height()));
}

Measures CWendaxView::Measure() const
{
    Measures m;
    const CWendaxDoc* doc = GetDocument();
    const QFontMetrics text(TextFont(), m_canvas);
    const QFontMetrics title(TitleFont(), m_canvas);
    constexpr int kButtonPadding = 16;  // the push button's frame and margins
    m.textHeight = text.lineSpacing();
    m.titleHeight = title.lineSpacing();
    for (int list : m_listOrder)
        m.listCaption = std::max(m.listCaption, text.horizontalAdvance(ListButton(list)->text()) + kButtonPadding);
    for (int slot : m_fleetOrder) {
        m.fleetCaption = std::max(m.fleetCaption, text.horizontalAdvance(FleetButton(slot)->text()) + kButtonPadding);
        m.fleetText = std::max({m.fleetText, text.horizontalAdvance(ToQ(FleetTitleText(doc->control[slot]))),
                                text.horizontalAdvance(ToQ(FleetCountText(doc->control[slot])))});
    }
    // The race number column is sized for 99, the highest race number that can get a row.
    m.raceNumber = text.horizontalAdvance(ToQ(RaceNumberText(99)));
    for (int r : m_raceOrder)
        m.raceText =
            std::max(m.raceText, text.horizontalAdvance(ToQ(RaceRowText(doc->raceStatus[r], ShowRaceTitles()))));
    m.raceHeading = text.horizontalAdvance(kRaceHeading);
    m.baseName = text.horizontalAdvance(PathToQ(doc->BaseName()));
    m.warning = title.horizontalAdvance(kNoFleetWarning);
    return m;
}

QString CWendaxView::FleetTextTip(QPoint canvasPos) const
{
    const CWendaxDoc* doc = GetDocument();
    if (!doc) return {};
    const QFontMetrics text(TextFont(), m_canvas);
    // Fleet rows start after the list rows, as they do in Relayout.
    int row = static_cast<int>(m_listOrder.size());
    for (int slot : m_fleetOrder) {
        const Rect r = m_geometry.FleetTexts(row++, m_measures);
        if (!QRect(r.x, r.y, r.w, r.h).contains(canvasPos)) continue;
        const QString full = ToQ(FleetTitleText(doc->control[slot]));
        // A tip appears only for a text that Paint had to shorten; a text that fits exactly gets
        // none.
        if (text.horizontalAdvance(full) > m_geometry.fleetTextWidth) return full;
        return {};
    }
    return {};
}

void CWendaxView::Paint(QPainter& p)
{
    CWendaxDoc* doc = GetDocument();
    if (!doc) return;
    const Geometry& g = m_geometry;
    const int centre = g.centre;
    // The title lines span the centre, less a 5-pixel margin on each side: a centre of 300 gives a
    // box 590 wide starting at x 5.
    const int wide = 2 * centre - 10;
    p.setPen(Qt::black);
    const evtControl& event = doc->control[0];
    if (event.title) {
        p.setFont(TitleFont());
        const QFontMetrics fm = p.fontMetrics();
        p.drawText(QRect(centre - wide / 2, 5, wide, 40), Qt::AlignHCenter | Qt::AlignTop,
                   fm.elidedText(ToQ(event.TitleField(kTitleLine1)), Qt::ElideRight, wide));
        p.drawText(QRect(centre - wide / 2, 30, wide, 40), Qt::AlignHCenter | Qt::AlignTop,
                   fm.elidedText(ToQ(event.TitleField(kTitleLine2)), Qt::ElideRight, wide));
    }
    p.setFont(TextFont());
    const QFontMetrics fm = p.fontMetrics();
    const int ascent = fm.ascent();
    const Rect base = g.BaseName(m_measures);
    // Elided at the left, so the end of the base name stays visible, right-aligned in its box.
    p.drawText(QRect(base.x, base.y, base.w + 1, 30), Qt::AlignRight | Qt::AlignTop,
               fm.elidedText(PathToQ(doc->BaseName()), Qt::ElideLeft, base.w + 1));

    int row = static_cast<int>(m_listOrder.size());
    bool anyActive = false;
    for (int slot : m_fleetOrder) {
        const evtControl& c = doc->control[slot];
        // The warning depends on the fleets shown: it appears when none of them is active.
        anyActive = anyActive || IsFleetActive(*doc, slot);
        const int y = kTop + row++ * g.rowHeight;
        p.drawText(QPoint(g.fleetTextX, y - 2 + ascent), FitText(fm, ToQ(FleetTitleText(c)), g.fleetTextWidth));
        p.drawText(QPoint(g.fleetTextX, y + g.countOffset + ascent),
                   FitText(fm, ToQ(FleetCountText(c)), g.fleetTextWidth));
    }
    if (!anyActive) {
        p.save();
        p.setFont(TitleFont());
        p.setPen(QColor(255, 0, 0));
        p.drawText(QPoint(50, g.warningY + p.fontMetrics().ascent()), kNoFleetWarning);
        p.restore();
    }

    p.drawText(QPoint(m_column, kTop + ascent), kRaceHeading);
    int ry = g.raceTop;
    for (int r : m_raceOrder) {
        const RaceStatus& rs = doc->raceStatus[r];
        // Each race row sets its own pen colour, and the pen keeps the last row's colour after the
        // loop.
        p.setPen(ToColor(RaceRowColour(rs, ShowStatusColours())));
        p.drawText(QPoint(m_column + g.raceNumberX, ry + ascent), ToQ(RaceNumberText(r)));
        // The number is drawn for every listed race; the text only when the race-exists bit is
        // set.
        if (rs.state & kRaceExists)
            p.drawText(QPoint(m_column + g.raceTextX, ry + ascent), ToQ(RaceRowText(rs, ShowRaceTitles())));
        ry += g.raceRowHeight;
    }
}

void CWendaxView::ClickList(int list)
{
    if (CWendaxDoc* doc = GetDocument()) {
        ClickListButton(*doc, list);
        // The document has changed, so the buttons are refreshed, the canvas is repainted and
        // listeners are told.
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
    // The scroll bars clamp out-of-range values, so paging past either end stops at that end.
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
    // Other keys go to the base view, and only keys handled here are accepted.
    default: CView::keyPressEvent(event); return;
    }
    event->accept();
}

Hit CWendaxView::ChooseContext(QPoint viewportPos)
{
    // Converts the viewport position to canvas coordinates by adding the scroll offsets, then
    // makes it relative to m_column and kTop before the hit test.
    const int x = viewportPos.x() + m_scroll->horizontalScrollBar()->value() - m_column;
    const int y = viewportPos.y() + m_scroll->verticalScrollBar()->value() - kTop;
    Hit hit = HitTest(x, y, static_cast<int>(m_listOrder.size()), static_cast<int>(m_fleetOrder.size()),
                      static_cast<int>(m_raceOrder.size()), m_geometry);
    // Remembers the list, fleet or race under the pointer in its selection field; General leaves
    // all three as they were. Race rows are looked up at hit.row - 1.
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
    // A keyboard request has no pointer, so the menu opens near the viewport's top-left corner and
    // is chosen for what lies there.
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
        // An id of 0 in the command list stands for a separator.
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        const EventCommand* c = EventCommandTable::Find(id);
        // Uses the command's context text when it has one, otherwise its menu text.
        QAction* a = menu.addAction(QString::fromLatin1(c->contextText ? c->contextText : c->menuText));
        if (c->prompt) a->setStatusTip(QString::fromLatin1(c->prompt));
        CmdUI ui;
        // Each item's state comes from OnUpdateCommand, the same handler that fills command state
        // for menu items and toolbar buttons.
        OnUpdateCommand(id, ui);
        a->setEnabled(ui.enabled);
        a->setCheckable(ui.checkable);
        a->setChecked(ui.checked);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    // exec blocks until the menu closes; the menu and its actions are destroyed when this function
    // returns.
    menu.exec(globalPos);
}
