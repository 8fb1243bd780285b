/*
 * Keeps the open documents, each in an entry with its document type and its child frames, and
 * drives New, Open, Save, Save As and closing through the type's callbacks. Opening or creating
 * first adds an entry and then makes a frame; when the frame fails, the entry is removed again.
 * Frames ask CanCloseFrame before they close and call FrameDestroyed afterwards, and the last
 * frame to go outside CloseDocument destroys its document. An entry's closing flag tells those two
 * callbacks that CloseDocument is already tearing the document down, so they neither ask nor
 * destroy. The recent list changes on a successful open and on a Save As of a type that has an
 * extension.
 */
#include "docview/DocManager.h"

#include "docview/CChildFrame.h"
#include "docview/CView.h"
#include "docview/DocTemplate.h"
#include "platform/Document.h"
#include "platform/FileDialog.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"

#include <QFileInfo>
#include <QMdiArea>

#include <algorithm>

// One open document. The entry owns the document and points at its type, which m_templates owns.
// It also lists the document's frames, which the MDI area owns, not the entry.
struct DocManager::Entry {
    std::unique_ptr<Document> doc;
    DocTemplate* tmpl = nullptr;
    std::vector<CChildFrame*> frames;
    // Set by CloseDocument. While it is set, CanCloseFrame does not ask to save and FrameDestroyed
    // does not destroy the entry as its frames are deleted.
    bool closing = false;
};

namespace {

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

DocManager::DocManager() = default;

DocManager::~DocManager()
{
    // Frames still alive belong to the main frame's area; forget them first.
    for (auto& e : m_entries) e->frames.clear();
    // Destroying the entries destroys the documents directly; the type's closeDocument is not
    // called on this path.
    m_entries.clear();
}

DocTemplate& DocManager::AddTemplate(std::unique_ptr<DocTemplate> tmpl)
{
    m_templates.push_back(std::move(tmpl));
    return *m_templates.back();
}

DocTemplate* DocManager::Template(int id) const
{
    for (auto& t : m_templates)
        if (t->Id() == id) return t.get();
    return nullptr;
}

// Returns the first type, in the order added, whose extension ends the path, ignoring case. A type
// with an empty extension never matches. With no match the first type is used; the result is null
// only when there are no types.
DocTemplate* DocManager::TemplateForPath(const QString& path) const
{
    for (auto& t : m_templates) {
        const QString ext = t->GetDocString(DocTemplate::FilterExt);
        if (!ext.isEmpty() && path.endsWith(ext, Qt::CaseInsensitive)) return t.get();
    }
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

DocManager::Entry* DocManager::Find(const Document* doc) const
{
    for (auto& e : m_entries)
        if (e->doc.get() == doc) return e.get();
    return nullptr;
}

// An open file is matched by absolute path, and only while it still has a frame; it is then
// activated instead of being read a second time.
Document* DocManager::OpenDocumentFile(const QString& path, DocTemplate* tmpl, bool addToRecent)
{
    const QString abs = Absolute(path);
    for (auto& e : m_entries) {
        if (!e->doc->PathName().empty() && Absolute(PathToQ(e->doc->PathName())) == abs && !e->frames.empty()) {
            if (m_area) m_area->setActiveSubWindow(e->frames.front());
            return e->doc.get();
        }
    }
    if (!tmpl) tmpl = TemplateForPath(path);
    if (!tmpl || !tmpl->createDocument || !tmpl->openDocument) return nullptr;
    std::unique_ptr<Document> doc = tmpl->createDocument();
    // A failed read drops the new document without closeDocument, since it never got an entry.
    if (!tmpl->openDocument(*doc, PathFromQ(abs))) return nullptr;
    doc->SetPathName(PathFromQ(abs));
    const QFileInfo info(abs);
    const QString ext = tmpl->GetDocString(DocTemplate::FilterExt);
    // The title drops the type's extension only when the file has it. For a ".evt" type, "a.b.evt"
    // shows as "a.b" but "a.txt" stays whole.
    doc->SetTitle(
        FromQ(!ext.isEmpty() && abs.endsWith(ext, Qt::CaseInsensitive) ? info.completeBaseName() : info.fileName()));
    doc->SetModified(false);
    auto entry = std::make_unique<Entry>();
    entry->doc = std::move(doc);
    entry->tmpl = tmpl;
    Document* result = entry->doc.get();
    m_entries.push_back(std::move(entry));
    // The entry must be in the list before CreateFrame, which finds it by document. On failure,
    // Destroy runs the type's closeDocument.
    if (!CreateFrame(*result, *tmpl)) {
        Destroy(Find(result));
        return nullptr;
    }
    if (addToRecent) {
        m_recent.Add(abs);
        emit RecentFilesChanged();
    }
    emit DocumentsChanged();
    return result;
}

Document* DocManager::NewDocument(DocTemplate& tmpl)
{
    if (!tmpl.createDocument) return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->doc = tmpl.createDocument();
    entry->tmpl = &tmpl;
    // The untitled number goes up on every call that gets this far, including calls whose frame
    // then fails, so numbers are never reused: FileNewName plus 1, 2 and so on.
    entry->doc->SetTitle(FromQ(tmpl.GetDocString(DocTemplate::FileNewName) + QString::number(++m_untitledCount)));
    Document* result = entry->doc.get();
    m_entries.push_back(std::move(entry));
    if (!CreateFrame(*result, tmpl)) {
        Destroy(Find(result));
        return nullptr;
    }
    emit DocumentsChanged();
    return result;
}

CChildFrame* DocManager::CreateFrame(Document& doc, DocTemplate& tmpl)
{
    Entry* entry = Find(&doc);
    // Returns null when there is no view factory or no MDI area.
    if (!entry || !tmpl.createView || !m_area) return nullptr;
    CView* view = tmpl.createView(doc);
    if (!view) return nullptr;
    auto* frame = new CChildFrame(view, *this);
    // The frame is listed before it is added and shown, so DocumentOf and CanCloseFrame already
    // know it from then on.
    entry->frames.push_back(frame);
    m_area->addSubWindow(frame);
    view->OnInitialUpdate();
    const QSize size = view->InitialFrameSize();
    // An invalid size keeps the area's default size; a valid one is cut down to the visible area.
    if (size.isValid()) frame->resize(size.boundedTo(m_area->viewport()->size()));
    frame->show();
    // The area places new windows in a cascade; pull one back inside when it would
    // reach past the right or bottom edge.
    const QSize area = m_area->viewport()->size();
    QPoint at = frame->pos();
    // Example: in an area 800 wide, a frame 300 wide at x 600 moves to x 500. A frame wider than
    // the area goes to x 0, so its left edge stays visible.
    at.setX(std::max(0, std::min(at.x(), area.width() - frame->width())));
    at.setY(std::max(0, std::min(at.y(), area.height() - frame->height())));
    frame->move(at);
    m_area->setActiveSubWindow(frame);
    return frame;
}

bool DocManager::SaveDocument(Document& doc)
{
    Entry* entry = Find(&doc);
    if (!entry || !entry->tmpl->saveDocument) return false;
    // An untitled document has no file to write to, so Save becomes Save As.
    if (doc.PathName().empty()) return SaveDocumentAs(doc);
    // A document read from a file of another kind (any ending but the type's own) is saved
    // through Save As: no other file is ever overwritten with it.
    const QString ext = entry->tmpl->GetDocString(DocTemplate::FilterExt);
    if (!ext.isEmpty() && !PathToQ(doc.PathName()).endsWith(ext, Qt::CaseInsensitive)) return SaveDocumentAs(doc);
    // When the write fails, the document stays modified and its views are not notified.
    if (!entry->tmpl->saveDocument(doc, doc.PathName())) return false;
    doc.SetModified(false);
    doc.UpdateAllViews(0);
    return true;
}

bool DocManager::SaveDocumentAs(Document& doc)
{
    Entry* entry = Find(&doc);
    if (!entry || !entry->tmpl->saveDocument) return false;
    DocTemplate& t = *entry->tmpl;
    // An untitled document suggests its title plus the type's extension; otherwise the current
    // path is suggested.
    QString name =
        doc.PathName().empty() ? ToQ(doc.Title()) + t.GetDocString(DocTemplate::FilterExt) : PathToQ(doc.PathName());
    const QString filter = t.GetDocString(DocTemplate::FilterName);
    const QString path =
        FileDialog::GetSaveFileName(m_area, "Save As", filter.isEmpty() ? "All Files (*)" : filter, name);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return false;
    if (!t.saveDocument(doc, PathFromQ(path))) return false;
    const QFileInfo info(path);
    // The path and title change only after a successful write.
    doc.SetPathName(PathFromQ(info.absoluteFilePath()));
    const QString ext = t.GetDocString(DocTemplate::FilterExt);
    doc.SetTitle(
        FromQ(!ext.isEmpty() && path.endsWith(ext, Qt::CaseInsensitive) ? info.completeBaseName() : info.fileName()));
    doc.SetModified(false);
    // Only types with an extension go on the recent list.
    if (!ext.isEmpty()) {
        m_recent.Add(info.absoluteFilePath());
        emit RecentFilesChanged();
    }
    doc.UpdateAllViews(0);
    return true;
}

bool DocManager::SaveModified(Document& doc)
{
    if (!doc.IsModified()) return true;
    QString name = doc.PathName().empty() ? ToQ(doc.Title()) : PathToQ(doc.PathName());
    // Yes saves, possibly through Save As. No leaves the changes unsaved and lets the close go on.
    // Cancel, or any other answer, stops it.
    switch (ShowMessage(FromQ("Save changes to " + name + "?"), MsgButtons::YesNoCancel, MsgIcon::Warning)) {
    case MsgAnswer::Yes: return SaveDocument(doc);
    case MsgAnswer::No: return true;
    default: return false;
    }
}

bool DocManager::CloseDocument(Document& doc, bool ask)
{
    Entry* entry = Find(&doc);
    if (!entry) return false;
    if (ask && !SaveModified(doc)) return false;
    entry->closing = true;
    // The loop works on a copy, because each deleted frame erases itself from entry->frames
    // through FrameDestroyed.
    const std::vector<CChildFrame*> frames = entry->frames;
    for (CChildFrame* f : frames) delete f;  // each one reports back through FrameDestroyed
    // Looked up again before destroying. Find returns null when the entry is gone, and Destroy
    // ignores null.
    if (Find(&doc)) Destroy(Find(&doc));
    emit DocumentsChanged();
    return true;
}

bool DocManager::SaveAllModified()
{
    // Stops at the first cancel or failed save; documents handled before it stay saved.
    for (Document* d : Documents())
        if (!SaveModified(*d)) return false;
    return true;
}

void DocManager::CloseAllDocuments()
{
    // Documents() returns a copy, so closing documents during the loop does not disturb it. No
    // save question is asked.
    for (Document* d : Documents()) CloseDocument(*d, false);
}

std::vector<Document*> DocManager::Documents() const
{
    std::vector<Document*> docs;
    for (auto& e : m_entries) docs.push_back(e->doc.get());
    return docs;
}

std::vector<Document*> DocManager::Documents(int templateId) const
{
    std::vector<Document*> docs;
    for (auto& e : m_entries)
        if (e->tmpl->Id() == templateId) docs.push_back(e->doc.get());
    return docs;
}

DocTemplate* DocManager::TemplateOf(const Document* doc) const
{
    Entry* e = Find(doc);
    return e ? e->tmpl : nullptr;
}

std::vector<CChildFrame*> DocManager::Frames(const Document* doc) const
{
    Entry* e = Find(doc);
    return e ? e->frames : std::vector<CChildFrame*>();
}

Document* DocManager::DocumentOf(const CChildFrame* frame) const
{
    for (auto& e : m_entries)
        if (std::find(e->frames.begin(), e->frames.end(), frame) != e->frames.end()) return e->doc.get();
    return nullptr;
}

bool DocManager::CanCloseFrame(CChildFrame* frame)
{
    // A frame the manager does not know may always close.
    for (auto& e : m_entries) {
        if (std::find(e->frames.begin(), e->frames.end(), frame) == e->frames.end()) continue;
        // The last window of a document closes the document: ask to save first.
        return e->closing || e->frames.size() > 1 || SaveModified(*e->doc);
    }
    return true;
}

void DocManager::FrameDestroyed(CChildFrame* frame)
{
    for (auto& e : m_entries) {
        auto it = std::find(e->frames.begin(), e->frames.end(), frame);
        if (it == e->frames.end()) continue;
        e->frames.erase(it);
        // Only a last frame that goes outside CloseDocument destroys the document here. During
        // CloseDocument the entry is left for CloseDocument to destroy.
        if (e->frames.empty() && !e->closing) {
            Destroy(e.get());
            emit DocumentsChanged();
        }
        return;
    }
}

void DocManager::Destroy(Entry* entry)
{
    if (!entry) return;
    // Take the entry out of the list before the document dies, so that nothing sees it half gone.
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](auto& e) { return e.get() == entry; });
    if (it == m_entries.end()) return;
    std::unique_ptr<Entry> dying = std::move(*it);
    m_entries.erase(it);
    // The type's closeDocument still sees a live document; the document is destroyed afterwards,
    // when dying goes out of scope.
    if (dying->tmpl->closeDocument) dying->tmpl->closeDocument(*dying->doc);
}
