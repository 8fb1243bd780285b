#pragma once
// The frame inside a race window (entry or status): the window's form in the middle and
// its toolbar docked around it. The toolbar can be moved to any side or floated; its
// layout is kept in the settings under a section of the window's own, restored when the
// frame is made and saved when the window closes (or, closed with its document, when
// the frame goes).

#include <QMainWindow>

#include <functional>
#include <vector>

class CommandTarget;
class QToolBar;

class RaceToolFrame : public QMainWindow {
    Q_OBJECT
public:
    // `section`: the settings section of the toolbar layout; `target` runs the buttons.
    RaceToolFrame(const char* section, CommandTarget& target, QWidget* parent);
    ~RaceToolFrame() override;

    // Makes the toolbar with the buttons `ids` (0 a separator) and restores its layout;
    // false (with a trace) when it cannot be made.
    bool CreateToolbar(const QString& title, const char* objectName, const std::vector<int>& ids);
    void SetForm(QWidget* form);

    QToolBar* ToolBar() const { return m_toolBar; }
    QAction* ButtonAction(int id) const;
    // Enables and checks the buttons as their commands say.
    void UpdateButtons();
    void SaveLayout() const;
    // Saves the layout (and runs `also`) when `window` is closed.
    void SaveLayoutOnClose(QWidget* window, std::function<void()> also = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const char* m_section;
    CommandTarget& m_target;
    QToolBar* m_toolBar = nullptr;
    std::vector<std::pair<int, QAction*>> m_actions;
    QWidget* m_window = nullptr;
    std::function<void()> m_onClose;
    bool m_saved = false;  // saved when its window closed
};
