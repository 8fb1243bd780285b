#pragma once
// A document type: its type string (window title, document name, new-file name,
// filter name, filter extension, file type id, file type name, separated by line
// feeds) and how its documents are created, read, written and viewed.

#include <QString>

#include <functional>
#include <memory>
#include <string>

class CView;
class Document;

class DocTemplate {
public:
    enum Field { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

    DocTemplate(int id, const char* typeString) : m_id(id), m_typeString(QString::fromLatin1(typeString)) {}

    int Id() const { return m_id; }
    const QString& TypeString() const { return m_typeString; }
    // One field of the type string ("" when missing).
    QString GetDocString(Field field) const;

    std::function<std::unique_ptr<Document>()> createDocument;
    // Reads the document from a file; false when it cannot.
    std::function<bool(Document&, const std::string& path)> openDocument;
    // Writes the document to a file; false when it cannot.
    std::function<bool(Document&, const std::string& path)> saveDocument;
    // Creates a view on the document; null when the type has no view yet.
    std::function<CView*(Document&)> createView;
    // The last step when the document closes, before it is destroyed (optional).
    std::function<void(Document&)> closeDocument;

private:
    int m_id;
    QString m_typeString;
};
