/*
 * Hosts a race window's form as the central widget of an embedded main window and builds its
 * toolbar from command ids. Each button asks the CommandTarget whether it owns the command and
 * whether it is enabled. It then runs the command there or hands it to the main frame, and
 * refreshes every button. The toolbar layout is read from the settings after the toolbar is added.
 * It is written back when the watched window gets its close event or, failing that, in the
 * destructor.
 */
#include "raceentry/RaceToolFrame.h"

#include "app/CMainFrame.h"
#include "app/CommandTexts.h"
#include "docview/CommandTarget.h"
#include "platform/Settings.h"

#include <QAction>
#include <QEvent>
#include <QSettings>
#include <QToolBar>

RaceToolFrame::RaceToolFrame(const char* section, CommandTarget& target, QWidget* parent)
    : QMainWindow(parent), m_section(section), m_target(target)
{
    // A frame inside a window, not a window of its own.
    setWindowFlags(Qt::Widget);
    setDockOptions(QMainWindow::AnimatedDocks);
}

RaceToolFrame::~RaceToolFrame()
{
    // A window whose document closes is deleted without a close event.
    if (!m_saved) SaveLayout();
}

bool RaceToolFrame::CreateToolbar(const QString& title, const char* objectName, const std::vector<int>& ids)
{
    m_toolBar = new QToolBar(title, this);
    if (!m_toolBar) {
        qWarning("Failed to create %s toolbar\n", qPrintable(title));
        return false;
    }
    m_toolBar->setObjectName(objectName);
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int id : ids) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        const CommandText* text = FindAppCommandText(id);
        // The caption is the command text up to its first tab, with '&' marks removed, so
        // "&Save\tCtrl+S" becomes "Save". An unknown id shows its number.
        QString caption = text ? QString::fromLatin1(text->text).section('\t', 0, 0) : QString::number(id);
        QAction* a = m_toolBar->addAction(caption.remove('&'));
        if (text) a->setStatusTip(QString::fromLatin1(text->prompt));
        connect(a, &QAction::triggered, this, [this, id] {
            CmdUI ui;
            const bool own = m_target.OnUpdateCommand(id, ui);
            if (own && ui.enabled) m_target.OnCommand(id);
            // What the window leaves (Save) goes where the menu sends it.
            if (!own)
                if (auto* main = qobject_cast<CMainFrame*>(window())) main->Dispatch(id);
            UpdateButtons();
        });
        m_actions.emplace_back(id, a);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    const QByteArray state = Settings::Store().value(QString("%1/state").arg(m_section)).toByteArray();
    // restoreState matches toolbars by object name, so this must follow setObjectName and
    // addToolBar. An empty value means nothing has been saved yet.
    if (!state.isEmpty()) restoreState(state);
    UpdateButtons();
    return true;
}

void RaceToolFrame::SetForm(QWidget* form) { setCentralWidget(form); }

QAction* RaceToolFrame::ButtonAction(int id) const
{
    for (const auto& [command, action] : m_actions)
        if (command == id) return action;
    return nullptr;
}

void RaceToolFrame::UpdateButtons()
{
    for (const auto& [id, action] : m_actions) {
        CmdUI ui;
        // A command the target does not handle is shown enabled, because a click on it then goes
        // to the main frame.
        if (!m_target.OnUpdateCommand(id, ui)) ui.enabled = true;
        action->setEnabled(ui.enabled);
        action->setCheckable(ui.checkable);
        if (ui.checkable) action->setChecked(ui.checked);
    }
}

void RaceToolFrame::SaveLayout() const
{
    if (m_toolBar) Settings::Store().setValue(QString("%1/state").arg(m_section), saveState());
}

void RaceToolFrame::SaveLayoutOnClose(QWidget* window, std::function<void()> also)
{
    if (m_window) m_window->removeEventFilter(this);
    m_window = window;
    m_onClose = std::move(also);
    if (m_window) m_window->installEventFilter(this);
}

bool RaceToolFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        SaveLayout();
        // Marks the layout as saved so the destructor does not write it a second time.
        m_saved = true;
        if (m_onClose) m_onClose();
    }
    return QMainWindow::eventFilter(watched, event);
}
