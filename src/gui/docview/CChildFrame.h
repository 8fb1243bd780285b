#pragma once
// A multiple-document child frame holding one view. Closing it closes the view;
// the document manager closes the document with its last view (asking to save).

#include <QMdiSubWindow>

#include <memory>

class CView;
class DisabledCloseStyle;
class DocManager;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(CView* view, DocManager& manager);
    ~CChildFrame() override;

    CView* View() const { return m_view; }
    // Closes the frame without asking (the document is closing).
    void ForceClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CView* m_view;
    DocManager& m_manager;
    bool m_forced = false;
    std::unique_ptr<DisabledCloseStyle> m_closeStyle;  // frames that cannot close by themselves
};
