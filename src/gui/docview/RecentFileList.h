#pragma once
// The most recently opened files, newest first, kept in the per-user settings.

#include <QString>
#include <QStringList>

class RecentFileList {
public:
    explicit RecentFileList(int size) : m_size(size) {}

    void Load();
    void Save() const;
    void Add(const QString& path);  // moves or inserts the path at the front
    void Remove(const QString& path);
    const QStringList& Files() const { return m_files; }
    int Size() const { return m_size; }

private:
    int m_size;
    QStringList m_files;
};
