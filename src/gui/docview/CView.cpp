/*
 * Registers the view as its document's observer for the view's whole life and turns each update
 * notice into a repaint. When the document closes, the view forgets it, so the destructor
 * unregisters nothing.
 */
#include "docview/CView.h"

#include "docview/CChildFrame.h"

CView::CView(Document* doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    if (m_doc) m_doc->AddObserver(this);
}

CView::~CView()
{
    if (m_doc) m_doc->RemoveObserver(this);
}

void CView::OnUpdate(int) { update(); }

void CView::OnDocumentUpdate(Document*, int hint) { OnUpdate(hint); }

void CView::OnDocumentClosing(Document*) { m_doc = nullptr; }

CChildFrame* CView::Frame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* f = qobject_cast<CChildFrame*>(w)) return f;
    return nullptr;
}
