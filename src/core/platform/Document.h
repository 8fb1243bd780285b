#pragma once
// A document with a path, a title and a modified flag, which tells its observers
// (the desktop views, the report writer, tests) of every change by an integer hint.

#include <string>
#include <vector>

class Document;

class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    // `hint` 0 means "everything may have changed".
    virtual void OnDocumentUpdate(Document* doc, int hint) = 0;
    // The document is being destroyed; the observer must forget it.
    virtual void OnDocumentClosing(Document*) {}
};

class Document {
public:
    Document() = default;
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& PathName() const { return m_path; }
    virtual void SetPathName(const std::string& path) { m_path = path; }
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) { m_modified = modified; }

    void AddObserver(DocumentObserver* o);
    void RemoveObserver(DocumentObserver* o);
    // Tells every observer but `sender` of a change.
    void UpdateAllViews(int hint = 0, DocumentObserver* sender = nullptr);
    size_t ObserverCount() const { return m_observers.size(); }

private:
    std::string m_path;
    std::string m_title;
    bool m_modified = false;
    std::vector<DocumentObserver*> m_observers;
};
