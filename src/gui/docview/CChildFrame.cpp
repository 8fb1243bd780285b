#include "docview/CChildFrame.h"

#include "docview/CView.h"
#include "docview/DocManager.h"

#include <QApplication>
#include <QCloseEvent>

CChildFrame::CChildFrame(CView* view, DocManager& manager) : m_view(view), m_manager(manager)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    setWindowIcon(QApplication::windowIcon());
    if (!view->CanCloseFrame()) setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
}

CChildFrame::~CChildFrame()
{
    // The view goes first, so that the document it observes is still alive.
    delete m_view;
    m_view = nullptr;
    m_manager.FrameDestroyed(this);
}

void CChildFrame::ForceClose()
{
    m_forced = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_forced) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    if (!m_view->CanCloseFrame() || !m_manager.CanCloseFrame(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
