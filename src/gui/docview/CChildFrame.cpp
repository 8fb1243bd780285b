#include "docview/CChildFrame.h"

#include "docview/CView.h"
#include "docview/DisabledCloseStyle.h"
#include "docview/DocManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>

CChildFrame::CChildFrame(CView* view, DocManager& manager) : m_view(view), m_manager(manager)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    setWindowIcon(QApplication::windowIcon());
    if (!view->CanCloseFrame()) {
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
        // The close box is drawn disabled, and the system menu's Close (its last item) too.
        m_closeStyle = std::make_unique<DisabledCloseStyle>();
        setStyle(m_closeStyle.get());
        if (QMenu* menu = systemMenu(); menu && !menu->actions().isEmpty()) menu->actions().last()->setEnabled(false);
    }
}

CChildFrame::~CChildFrame()
{
    setStyle(nullptr);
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
