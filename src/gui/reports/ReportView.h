#pragma once
// ReportView: a report window, an embedded HTML view on the event's report page list.
// It follows the pages as the report commands write them (auto update), pages through
// the list, and opens, saves, prints and mails the page shown.

#include "docview/CView.h"
#include "reports/ReportPager.h"

#include <memory>

class CWendaxDoc;
class QPrinter;
class QWebEngineView;

class ReportView : public CView {
    Q_OBJECT
public:
    explicit ReportView(CWendaxDoc* doc, QWidget* parent = nullptr);
    ~ReportView() override;

    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    int MenuId() const override;
    int ToolbarId() const override;
    // Large enough for a results table; the frame bounds it to its free area.
    QSize InitialFrameSize() const override { return QSize(1000, 720); }
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CmdUI& ui) override;
    void OnDocumentClosing(Document* doc) override;

    const ReportPager* Pager() const { return m_pager.get(); }
    QWebEngineView* WebView() const { return m_web; }
    // The printer the print commands share (created on first use).
    static QPrinter& Printer();

private:
    void Apply(const ReportPager::Action& action);
    void ShowTitle();
    void OpenFile();
    void SaveAs();
    void PrintSetup();
    void Print();
    void PrintPreview();
    void SendReport();
    void AddShortcut(QKeyCombination key, int command);

    CWendaxDoc* m_event;
    std::unique_ptr<ReportPager> m_pager;
    QWebEngineView* m_web;
    bool m_printing = false;
};
