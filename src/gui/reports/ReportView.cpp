/*
 * Runs a report window: an embedded web view driven by a ReportPager over the event's report page
 * list. The pager decides what to show and returns an Action, which Apply carries out by loading a
 * file, reloading or doing nothing. The pager is dropped when the document closes; after that,
 * only the open, save, print and refresh commands work, on the web view alone. Printing uses one
 * printer shared by all report windows, and m_printing keeps a second print or preview from
 * starting while the web view is still printing.
 */
#include "reports/ReportView.h"

#include "app/CommandIds.h"
#include "docview/CChildFrame.h"
#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "platform/FileDialog.h"
#include "platform/QtConvert.h"
#include "reports/ReportMail.h"
#include "reports/ReportViewCommands.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Created by Printer on first use and deleted at application shutdown through a post routine.
QPrinter* g_printer = nullptr;

void DeletePrinter()
{
    delete g_printer;
    g_printer = nullptr;
}

}  // namespace

ReportView::ReportView(CWendaxDoc* doc, QWidget* parent)
    : CView(doc, parent), m_event(doc), m_web(new QWebEngineView(this))
{
    // Without a document there is no pager, and the paging commands then report as not handled.
    if (m_event) m_pager = std::make_unique<ReportPager>(m_event->reportPages, m_event->reportIndex);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_web);
    // Focus given to the window goes to the web view; the shortcuts below still fire there because
    // their context includes child widgets.
    setFocusProxy(m_web);
    // The page keys page through the list rather than scroll the page.
    AddShortcut(Qt::Key_Home, ReportCmd::First);
    AddShortcut(Qt::Key_PageUp, ReportCmd::Previous);
    AddShortcut(Qt::Key_PageDown, ReportCmd::Next);
    AddShortcut(Qt::Key_End, ReportCmd::Last);
    AddShortcut(Qt::CTRL | Qt::Key_P, ReportCmd::Print);
    // Clears the busy flag set by Print and PrintPreview once the web view finishes, whatever the
    // outcome.
    connect(m_web, &QWebEngineView::printFinished, this, [this](bool) { m_printing = false; });
}

ReportView::~ReportView() = default;

void ReportView::AddShortcut(QKeyCombination key, int command)
{
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, command] {
        CmdUI ui;
        // A shortcut runs its command only when OnUpdateCommand handles it and enables it, so PgDn
        // does nothing when the pager's CanNext is false.
        if (OnUpdateCommand(command, ui) && ui.enabled) OnCommand(command);
    });
}

int ReportView::MenuId() const { return ReportCmd::Menu; }

int ReportView::ToolbarId() const { return ReportCmd::Toolbar; }

void ReportView::OnInitialUpdate()
{
    if (m_pager) Apply(m_pager->InitialShow());
}

void ReportView::OnUpdate(int hint)
{
    if (m_pager) Apply(m_pager->OnNotice(hint));
}

void ReportView::OnDocumentClosing(Document* doc)
{
    // Afterwards the pager is gone and m_event is null, so paging and Send Report are disabled
    // while the page already loaded stays visible.
    m_pager.reset();
    m_event = nullptr;
    CView::OnDocumentClosing(doc);
}

void ReportView::Apply(const ReportPager::Action& action)
{
    switch (action.kind) {
    case ReportPager::Action::None: return;
    // A reload keeps the current URL and title; only Load retitles the window.
    case ReportPager::Action::Reload: m_web->reload(); return;
    case ReportPager::Action::Load:
        ShowTitle();
        m_web->load(QUrl::fromLocalFile(PathToQ(action.path)));
        return;
    }
}

void ReportView::ShowTitle()
{
    // An empty frame title leaves the window title as it is.
    if (!m_pager || m_pager->FrameTitle().empty()) return;
    QString title = ToQ(m_pager->FrameTitle());
    setWindowTitle(title);
    if (CChildFrame* frame = Frame()) frame->setWindowTitle(title);
}

bool ReportView::OnCommand(int id)
{
    switch (id) {
    // Ctrl+O, the main frame's Open, opens a page while a report window is active.
    case ReportCmd::Open:
    case Cmd::FileOpen: OpenFile(); return true;
    case ReportCmd::SaveAs: SaveAs(); return true;
    case ReportCmd::PrintSetup: PrintSetup(); return true;
    case ReportCmd::PrintPreview: PrintPreview(); return true;
    case ReportCmd::Print: Print(); return true;
    case ReportCmd::SendReport: SendReport(); return true;
    case ReportCmd::Refresh: m_web->reload(); return true;
    default: break;
    }
    // The commands above work without a pager; the paging commands below are refused once it is
    // gone.
    if (!m_pager) return false;
    switch (id) {
    case ReportCmd::First: Apply(m_pager->First()); return true;
    case ReportCmd::Previous: Apply(m_pager->Previous()); return true;
    case ReportCmd::Next: Apply(m_pager->Next()); return true;
    case ReportCmd::Last: Apply(m_pager->Last()); return true;
    case ReportCmd::ClearList: m_pager->ClearList(); return true;
    case ReportCmd::AutoUpdate:
        m_pager->ToggleAutoUpdate();
        ShowTitle();
        return true;
    default: return false;
    }
}

bool ReportView::OnUpdateCommand(int id, CmdUI& ui)
{
    switch (id) {
    case ReportCmd::Open:
    case Cmd::FileOpen:
    case ReportCmd::SaveAs:
    case ReportCmd::PrintSetup:
    case ReportCmd::PrintPreview:
    case ReportCmd::Print:
    case ReportCmd::Refresh: ui.enabled = true; return true;
    case ReportCmd::SendReport: ui.enabled = m_event != nullptr; return true;
    case ReportCmd::First:
    // First and Previous share CanFirst; Next and Last share CanNext.
    case ReportCmd::Previous: ui.enabled = m_pager && m_pager->CanFirst(); return true;
    case ReportCmd::Next:
    case ReportCmd::Last: ui.enabled = m_pager && m_pager->CanNext(); return true;
    case ReportCmd::ClearList: ui.enabled = m_pager && m_pager->CanClear(); return true;
    case ReportCmd::AutoUpdate:
        ui.enabled = m_pager != nullptr;
        ui.checkable = true;
        ui.checked = m_pager && m_pager->AutoUpdate();
        return true;
    default: return false;
    }
}

void ReportView::OpenFile()
{
    QString path = FileDialog::GetOpenFileName(this, "Open Report File", "Report Files (*.htm)");
    if (path.isEmpty()) return;
    // A name typed without an extension that does not exist gets ".htm" appended when that file
    // exists, so "results" becomes "results.htm".
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path) && QFileInfo::exists(path + ".htm"))
        path += ".htm";
    if (!QFileInfo::exists(path)) return;  // the file must exist
    std::string local = PathFromQ(path);
    if (m_pager) {
        // The pager records the page opened by hand and returns what to show.
        Apply(m_pager->OpenedByHand(local));
    } else {
        m_web->load(QUrl::fromLocalFile(path));
    }
}

void ReportView::SaveAs()
{
    // Proposes the current page's file name; without a pager, the name comes from the web view's
    // URL.
    QString current = m_pager ? PathToQ(m_pager->CurrentPath()) : m_web->url().toLocalFile();
    QString path = FileDialog::GetSaveFileName(this, "Save As", "Web Page, HTML only (*.htm *.html)",
                                               QFileInfo(current).fileName());
    if (path.isEmpty()) return;
    // Saves the page as loaded into a single HTML file.
    m_web->page()->save(path, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
}

QPrinter& ReportView::Printer()
{
    if (!g_printer) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine(DeletePrinter);
    }
    return *g_printer;
}

void ReportView::PrintSetup()
{
    QPageSetupDialog dialog(&Printer(), this);
    DialogScript::Run(dialog);
}

void ReportView::Print()
{
    // Ignored while a print is running; the flag is set only after the dialog is accepted, so a
    // cancelled dialog leaves it clear.
    if (m_printing) return;
    QPrintDialog dialog(&Printer(), this);
    if (DialogScript::Run(dialog) != QDialog::Accepted) return;
    m_printing = true;
    m_web->print(&Printer());
}

void ReportView::PrintPreview()
{
    if (m_printing) return;
    QPrintPreviewDialog preview(&Printer(), this);
    // The preview asks for its pages synchronously; the page is printed asynchronously.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        QEventLoop loop;
        connect(m_web, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
        m_printing = true;
        m_web->print(printer);
        // The nested loop holds the preview's synchronous request until printFinished; the
        // constructor's handler then clears m_printing.
        loop.exec();
    });
    DialogScript::Run(preview);
}

void ReportView::SendReport()
{
    if (!m_event) return;
    // Mails the pager's current page, or the file the web view shows when there is no pager.
    std::string path = m_pager ? m_pager->CurrentPath() : PathFromQ(m_web->url().toLocalFile());
    reportmail::SendPageReport(*m_event, path);
}
