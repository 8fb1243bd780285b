/*
 * Runs the main window: an MDI area for child frames, one toolbar, a status bar, and a menu bar
 * that is rebuilt when the active view names a different menu id. Menus and toolbars are
 * registered by id in process-wide maps before Create runs; Create then shows those of
 * Cmd::MainMenu. Each command gets one QAction, created lazily by Action and cached in m_actions.
 * Triggering an action goes through Dispatch, which offers the command to the active view before
 * the application's CommandTarget. A 250 ms timer and each menu's aboutToShow re-run
 * UpdateCommandUI, which asks the same two targets for enabled, checked and text state.
 */
#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "eventwindow/EventCommandTable.h"
#include "app/CommandTexts.h"
#include "app/LockKeys.h"
#include "app/ToolIcons.h"
#include "docview/CChildFrame.h"
#include "docview/CView.h"
#include "docview/CommandTarget.h"
#include "docview/DocManager.h"
#include "platform/QtConvert.h"
#include "platform/Settings.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// Function-local statics make the maps exist on first use, whatever the static initialisation
// order of the registering code. Every frame shares them.
std::map<int, CMainFrame::MenuBuilder>& MenuBuilders()
{
    static std::map<int, CMainFrame::MenuBuilder> builders;
    return builders;
}

std::map<int, std::vector<int>>& Toolbars()
{
    static std::map<int, std::vector<int>> toolbars;
    return toolbars;
}

// The caption without the key text after the tab.
QString Caption(const char* text)
{
    // For example "&Open...\tCtrl+O" gives "&Open..."; the key is attached separately through
    // setShortcuts.
    const QString s = QString::fromLatin1(text);
    const int tab = s.indexOf('\t');
    return tab < 0 ? s : s.left(tab);
}

}  // namespace

// A later registration under the same id replaces the earlier builder or id list.
void CMainFrame::RegisterMenu(int id, MenuBuilder builder) { MenuBuilders()[id] = std::move(builder); }

void CMainFrame::RegisterToolbar(int id, std::vector<int> ids) { Toolbars()[id] = std::move(ids); }

CMainFrame::CMainFrame(DocManager& docs, CommandTarget& commands) : m_docs(docs), m_commands(commands)
{
    setWindowTitle("Wendax Fleet Scoring");
    setWindowIcon(ToolIcons::AppIcon());
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::UpdateLockPanes()
{
    // The panes exist only if the platform reported lock-key state when Create ran.
    if (!m_capsPane || !m_numPane) return;
    // If a later read fails, both panes go blank instead of keeping a stale value.
    const std::optional<LockKeyState> keys = ReadLockKeys();
    m_capsPane->setText(keys && keys->caps ? "CAP" : "");
    m_numPane->setText(keys && keys->num ? "NUM" : "");
}

bool CMainFrame::Create()
{
    m_area = new QMdiArea(this);
    m_area->setBackground(QColor(0x60, 0x60, 0xC0));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    // Every change of active sub-window re-selects the menu bar and toolbar for the new view.
    connect(m_area, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);

    m_toolBar = new QToolBar("Standard", this);
    if (!m_toolBar) {
        qWarning("Failed to create Main toolbar\n");
        return false;
    }
    m_toolBar->setObjectName("MainToolBar");
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    QStatusBar* bar = statusBar();
    if (!bar) {
        qWarning("Failed to create status bar\n");
        return false;
    }
    // Stretch factor 1 gives the message pane all the width that the permanent panes on the right
    // leave over.
    m_message = new QLabel(kIdleText, bar);
    bar->addWidget(m_message, 1);
    // The lock-key panes show "CAP" and "NUM" while the keys are on; where the platform
    // cannot tell the keys' state, they are left out rather than shown wrong.
    if (ReadLockKeys()) {
        // Loops over the addresses of the two member pointers so that each new label is stored in
        // its own field.
        for (QLabel** pane : {&m_capsPane, &m_numPane}) {
            auto* label = new QLabel(bar);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            // The width of "CAP" plus 12 pixels; both panes get the same minimum, so they keep
            // their size when the text appears or clears.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance("CAP") + 12);
            bar->addPermanentWidget(label);
            *pane = label;
        }
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &CMainFrame::UpdateLockPanes);
        // Polls every 250 ms; the immediate call makes the panes correct before the first tick.
        poll->start(250);
        UpdateLockPanes();
    }

    connect(&m_docs, &DocManager::RecentFilesChanged, this, &CMainFrame::UpdateRecentActions);
    // When no sub-window is left, OnSubWindowActivated(nullptr) is called directly so that the
    // main menu and toolbar come back.
    connect(&m_docs, &DocManager::DocumentsChanged, this, [this] {
        UpdateTitle();
        if (!m_area->activeSubWindow() && m_area->subWindowList().isEmpty()) OnSubWindowActivated(nullptr);
    });
    ShowMenu(Cmd::MainMenu);
    // Needs m_toolBar to exist already, because ShowToolbar clears and refills it.
    ShowToolbar(Cmd::MainMenu);
    UpdateRecentActions();
    // restoreState matches toolbars by object name, which is why the toolbar got "MainToolBar"
    // above before this call.
    restoreState(Settings::GetBytes(WendaxSetting::kBars));

    // Menus and toolbar buttons follow the state of their commands, as at idle time.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
    idle->start(250);
    return true;
}

CView* CMainFrame::ActiveView() const
{
    QMdiSubWindow* w = m_area ? m_area->activeSubWindow() : nullptr;
    // With no active sub-window, for example while another application has focus, the area's
    // current sub-window still supplies the view as long as any window is open.
    if (!w && m_area && !m_area->subWindowList().isEmpty()) w = m_area->currentSubWindow();
    auto* frame = qobject_cast<CChildFrame*>(w);
    return frame ? frame->View() : nullptr;
}

QAction* CMainFrame::Action(int id)
{
    // Actions are cached by id, so every menu and toolbar that shows a command shares one QAction
    // and its state.
    auto it = m_actions.find(id);
    if (it != m_actions.end()) return it->second;
    auto* a = new QAction(this);
    QString prompt;
    // The event command table is searched first, and its caption falls back to the context-menu
    // text. An id found in neither table gets an empty caption and prompt.
    if (const EventCommand* c = EventCommandTable::Find(id)) {
        a->setText(Caption(c->menuText ? c->menuText : c->contextText));
        prompt = c->prompt ? QString::fromLatin1(c->prompt) : QString();
    } else if (const CommandText* t = FindAppCommandText(id)) {
        a->setText(Caption(t->text));
        prompt = QString::fromLatin1(t->prompt);
    }
    a->setStatusTip(prompt);
    // The tooltip is the caption without mnemonic markers, so "&Save" becomes "Save".
    a->setToolTip(a->text().remove('&'));
    a->setIcon(ToolIcons::ForCommand(id));
    a->setIconVisibleInMenu(false);
    const std::vector<QKeySequence> keys = CommandKeys(id);
    a->setShortcuts(QList<QKeySequence>(keys.begin(), keys.end()));
    // Commands that act on the frame itself are wired directly here; every other id is routed
    // through Dispatch.
    switch (id) {
    case Cmd::ViewToolbar:
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this](bool on) { m_toolBar->setVisible(on); });
        break;
    case Cmd::ViewStatusBar:
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this](bool on) { statusBar()->setVisible(on); });
        break;
    case Cmd::WindowCascade: connect(a, &QAction::triggered, m_area, &QMdiArea::cascadeSubWindows); break;
    case Cmd::WindowTile: connect(a, &QAction::triggered, m_area, &QMdiArea::tileSubWindows); break;
    case Cmd::WindowArrange: connect(a, &QAction::triggered, this, &CMainFrame::ArrangeIcons); break;
    default: connect(a, &QAction::triggered, this, [this, id] { Dispatch(id); }); break;
    }
    addAction(a);  // keeps the keys working while the action is in no menu
    m_actions[id] = a;
    // Sets the initial enabled and checked state so that a new action does not show defaults until
    // the next timer tick.
    UpdateAction(id, a);
    return a;
}

void CMainFrame::AddCommands(QMenu* menu, const std::vector<int>& ids)
{
    // Refreshes every action just before the menu opens, so it never shows state up to 250 ms old.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    for (int id : ids) {
        if (id == 0) {
            menu->addSeparator();
        } else if (id == -1) {
            // An id of -1 expands to kRecentFiles slot actions (FileMru1, FileMru1+1, …);
            // UpdateRecentActions fills in their text and visibility.
            for (int i = 0; i < DocManager::kRecentFiles; ++i) menu->addAction(Action(Cmd::FileMru1 + i));
        } else {
            menu->addAction(Action(id));
        }
    }
}

void CMainFrame::Dispatch(int id)
{
    // A view whose OnCommand returns true consumes the command; the application only sees ids that
    // no view handled.
    if (CView* view = ActiveView(); view && view->OnCommand(id)) return;
    m_commands.OnCommand(id);
}

void CMainFrame::ArrangeIcons()
{
    // Rows fill left to right from the bottom of the viewport. A window that does not fit starts a
    // new row directly above, raised by the tallest icon of the row below. With a width of 300 and
    // three 120×30 icons, they land at (0,h-30), (120,h-30) and (0,h-60).
    const int width = m_area->viewport()->width();
    int x = 0, bottom = m_area->viewport()->height(), rowHeight = 0;
    for (QMdiSubWindow* w : m_area->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized()) continue;
        const QSize size = w->size();
        // The x > 0 test keeps an icon wider than the viewport in the current row instead of
        // leaving an empty row beneath it.
        if (x > 0 && x + size.width() > width) {  // the row is full: the next one above it
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        w->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

void CMainFrame::UpdateCommandUI()
{
    // The title is refreshed too, since the active document or its title may have changed.
    for (auto& [id, action] : m_actions) UpdateAction(id, action);
    UpdateTitle();
}

// Actions for the frame's own commands are answered from the frame's widgets. All other ids follow
// the same order as Dispatch: the active view first, then the application.
void CMainFrame::UpdateAction(int id, QAction* action)
{
    switch (id) {
    case Cmd::ViewToolbar:
        action->setEnabled(true);
        action->setChecked(m_toolBar->isVisible());
        return;
    case Cmd::ViewStatusBar:
        action->setEnabled(true);
        action->setChecked(statusBar()->isVisible());
        return;
    case Cmd::WindowCascade:
    case Cmd::WindowTile: action->setEnabled(!m_area->subWindowList().isEmpty()); return;
    case Cmd::WindowArrange: {
        const QList<QMdiSubWindow*> windows = m_area->subWindowList();
        action->setEnabled(
            std::any_of(windows.begin(), windows.end(), [](QMdiSubWindow* w) { return w->isMinimized(); }));
        return;
    }
    default: break;
    }
    CView* view = ActiveView();
    CmdUI ui;
    // The application is asked only when there is no active view or the view did not handle the
    // id.
    if (!(view && view->OnUpdateCommand(id, ui))) m_commands.OnUpdateCommand(id, ui);
    action->setEnabled(ui.enabled);
    action->setCheckable(ui.checkable);
    if (ui.checkable) action->setChecked(ui.checked);
    // An empty text keeps the caption from the command tables; a non-empty one replaces it and
    // stays until another update sets it.
    if (!ui.text.empty()) action->setText(ToQ(ui.text));
}

void CMainFrame::ShowMenu(int id)
{
    // An unregistered id falls back to the main menu, so a view that names an unknown menu still
    // gets a menu bar.
    if (!MenuBuilders().count(id)) id = Cmd::MainMenu;
    // Keeps the current bar when the id is unchanged, so switching between views that share a menu
    // does not rebuild it.
    if (id == m_menuId) return;
    m_menuId = id;
    QMenuBar* bar = new QMenuBar(this);
    MenuBuilders()[id](*this, *bar);
    setMenuBar(bar);  // deletes the previous bar
}

void CMainFrame::ShowToolbar(int id)
{
    if (!Toolbars().count(id)) id = Cmd::MainMenu;
    // Compared by content rather than by id, so two ids sharing the same list leave the toolbar
    // untouched.
    if (Toolbars()[id] == m_toolbarIds) return;
    m_toolbarIds = Toolbars()[id];
    // Only removes the actions from the toolbar; they remain children of the frame and cached in
    // m_actions.
    m_toolBar->clear();
    for (int cmd : m_toolbarIds) {
        if (cmd == 0) m_toolBar->addSeparator();
        else m_toolBar->addAction(Action(cmd));
    }
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow*)
{
    CView* view = ActiveView();
    // The menu bar and toolbar are chosen before OnActivateView runs, and UpdateCommandUI runs
    // last so the new bar's actions reflect the new view.
    ShowMenu(view ? view->MenuId() : Cmd::MainMenu);
    ShowToolbar(view ? view->ToolbarId() : Cmd::MainMenu);
    if (view) view->OnActivateView();
    UpdateCommandUI();
}

void CMainFrame::UpdateRecentActions()
{
    // Slots beyond the end of the list are disabled. Only slot 0 stays visible, as "Recent File",
    // when the list is empty, so the menu keeps a placeholder.
    const QStringList& files = m_docs.Recent().Files();
    for (int i = 0; i < DocManager::kRecentFiles; ++i) {
        QAction* a = Action(Cmd::FileMru1 + i);
        if (i < files.size()) {
            QString shown = RecentFileList::DisplayName(files[i], QDir::homePath());
            // The slot number becomes the mnemonic and a literal & is doubled. For example, slot 0
            // with the shown name "R&D.evt" reads "&1 R&&D.evt".
            a->setText(QString("&%1 %2").arg(i + 1).arg(shown.replace('&', "&&")));
            a->setStatusTip(files[i]);
            // Enabling is left to UpdateAction, which asks the application whether the slot index
            // lies within the list.
            a->setVisible(true);
        } else {
            a->setText("Recent File");
            a->setVisible(i == 0 && files.isEmpty());
            a->setEnabled(false);
        }
    }
}

void CMainFrame::UpdateTitle()
{
    CView* view = ActiveView();
    const Document* doc = view ? view->GetDocument() : nullptr;
    const QString title = doc ? QString("Wendax Fleet Scoring - %1").arg(ToQ(doc->Title())) : "Wendax Fleet Scoring";
    // This runs on every idle tick, so the title is set only when it actually differs.
    if (windowTitle() != title) setWindowTitle(title);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The bar layout is saved before the close question, so it is kept even when the close is
    // cancelled.
    Settings::SetBytes(WendaxSetting::kBars, saveState());
    // With no callback set, the frame closes unconditionally.
    if (m_canClose && !m_canClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
