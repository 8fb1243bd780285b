#pragma once
// The document manager: the document types, the open documents with their frames,
// New, Open, Save, Save As, closing with the save question, and the recent files.

#include "docview/RecentFileList.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class CChildFrame;
class CView;
class DocTemplate;
class Document;
class QMdiArea;

class DocManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecentFiles = 6;

    DocManager();
    ~DocManager() override;

    void SetMdiArea(QMdiArea* area) { m_area = area; }
    QMdiArea* MdiArea() const { return m_area; }

    DocTemplate& AddTemplate(std::unique_ptr<DocTemplate> tmpl);
    DocTemplate* Template(int id) const;
    const std::vector<std::unique_ptr<DocTemplate>>& Templates() const { return m_templates; }
    // The type a file opens with: the one whose filter extension the path has, else the first.
    DocTemplate* TemplateForPath(const QString& path) const;

    // Opens a file (or activates it when it is open already); null on failure.
    Document* OpenDocumentFile(const QString& path, DocTemplate* tmpl = nullptr, bool addToRecent = true);
    // A new untitled document of the type with its window; null on failure.
    Document* NewDocument(DocTemplate& tmpl);
    // A further window of the type's view on an open document.
    CChildFrame* CreateFrame(Document& doc, DocTemplate& tmpl);

    bool SaveDocument(Document& doc);
    bool SaveDocumentAs(Document& doc);
    // Asks "Save changes to ...?" for a modified document; false when the user cancels
    // or the save fails.
    bool SaveModified(Document& doc);
    // Closes the document and all its windows; with `ask` the save question comes first.
    bool CloseDocument(Document& doc, bool ask = true);
    bool SaveAllModified();
    void CloseAllDocuments();

    std::vector<Document*> Documents() const;
    std::vector<Document*> Documents(int templateId) const;
    DocTemplate* TemplateOf(const Document* doc) const;
    std::vector<CChildFrame*> Frames(const Document* doc) const;
    Document* DocumentOf(const CChildFrame* frame) const;

    RecentFileList& Recent() { return m_recent; }

    // Called by the frames.
    bool CanCloseFrame(CChildFrame* frame);
    void FrameDestroyed(CChildFrame* frame);

signals:
    void RecentFilesChanged();
    void DocumentsChanged();

private:
    struct Entry;
    Entry* Find(const Document* doc) const;
    void Destroy(Entry* entry);

    QMdiArea* m_area = nullptr;
    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    std::vector<std::unique_ptr<Entry>> m_entries;
    RecentFileList m_recent{kRecentFiles};
    int m_untitledCount = 0;
};
