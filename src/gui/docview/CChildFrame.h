#pragma once
// A multiple-document child frame holding one view. Closing it closes the view;
// the document manager closes the document with its last view (asking to save).

#include <QMdiSubWindow>

class CView;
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
};
