#pragma once
// A view: a window on a document that repaints on the document's update notices and
// receives the commands while it is active.

#include "docview/CommandTarget.h"
#include "platform/Document.h"

#include <QWidget>

class CChildFrame;

class CView : public QWidget, public DocumentObserver, public CommandTarget {
    Q_OBJECT
public:
    explicit CView(Document* doc, QWidget* parent = nullptr);
    ~CView() override;

    Document* GetDocument() const { return m_doc; }

    // Called once, after the frame is created and before it is shown.
    virtual void OnInitialUpdate() {}
    // The document changed; `hint` tells what (0: anything).
    virtual void OnUpdate(int hint);
    // The window became the active one.
    virtual void OnActivateView() {}
    // The ids of the menu bar and toolbar the main frame shows while this view is active.
    virtual int MenuId() const { return 128; }
    virtual int ToolbarId() const { return 128; }
    // False when the frame's close box must not close the window.
    virtual bool CanCloseFrame() const { return true; }
    // The size the frame starts with; invalid for the platform's choice.
    virtual QSize InitialFrameSize() const { return QSize(); }

    bool OnCommand(int) override { return false; }
    bool OnUpdateCommand(int, CmdUI&) override { return false; }

    void OnDocumentUpdate(Document* doc, int hint) override;
    void OnDocumentClosing(Document* doc) override;

    CChildFrame* Frame() const;

protected:
    Document* m_doc;
};
