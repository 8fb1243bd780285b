#pragma once
// The main frame: a multiple-document window whose empty area is painted blue-grey,
// with the main toolbar, a status bar and the menu bar of the active window.

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class CView;
class CommandTarget;
class DocManager;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kIdleText = "Ready  - For Help, press F1";

    // `commands` runs what the active view leaves (the application's commands).
    CMainFrame(DocManager& docs, CommandTarget& commands);
    ~CMainFrame() override;
    // Asked when the frame is closed: false keeps it open (the user cancelled).
    void SetCanClose(std::function<bool()> canClose) { m_canClose = std::move(canClose); }

    // Creates the toolbar, the status bar and the menus; false when one cannot be created.
    bool Create();

    QMdiArea* MdiArea() const { return m_area; }
    QToolBar* MainToolBar() const { return m_toolBar; }
    QLabel* MessagePane() const { return m_message; }
    // The lock-key panes; null where the platform cannot read the keys' state.
    QLabel* CapsPane() const { return m_capsPane; }
    QLabel* NumPane() const { return m_numPane; }
    // Shows the lock keys' state in their panes (polled while the frame exists).
    void UpdateLockPanes();
    CView* ActiveView() const;

    // The action of a command (created on first use with its caption, prompt and keys).
    QAction* Action(int id);
    // Runs a command: the active view first, then the application.
    void Dispatch(int id);
    // Window > Arrange Icons: the minimised windows in rows along the bottom of the
    // window area, left to right, in the order they were opened.
    void ArrangeIcons();
    // Refreshes the enabled and checked state of every action.
    void UpdateCommandUI();
    // The ids the toolbar currently shows (0 for a separator).
    const std::vector<int>& ToolbarIds() const { return m_toolbarIds; }
    int CurrentMenuId() const { return m_menuId; }

    // Menu bars and toolbars by id; views name theirs (MenuId, ToolbarId).
    using MenuBuilder = std::function<void(CMainFrame&, QMenuBar&)>;
    static void RegisterMenu(int id, MenuBuilder builder);
    static void RegisterToolbar(int id, std::vector<int> ids);
    // Adds the commands `ids` to a menu (0 for a separator, -1 for the recent files).
    void AddCommands(QMenu* menu, const std::vector<int>& ids);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnSubWindowActivated(QMdiSubWindow* window);
    void ShowMenu(int id);
    void ShowToolbar(int id);
    void UpdateAction(int id, QAction* action);
    void UpdateRecentActions();
    void UpdateTitle();

    DocManager& m_docs;
    CommandTarget& m_commands;
    std::function<bool()> m_canClose;
    QMdiArea* m_area = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_capsPane = nullptr;
    QLabel* m_numPane = nullptr;
    std::map<int, QAction*> m_actions;
    std::vector<int> m_toolbarIds;
    int m_menuId = 0;
};
