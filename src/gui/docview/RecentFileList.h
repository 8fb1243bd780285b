#pragma once
// The most recently opened files, newest first, kept in the per-user settings. Only
// files that opened as events are added (the application's open functions decide).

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
    // The form a path is kept in: absolute, without "." or ".." parts, links resolved
    // when the file exists; so one file never stands twice in the list.
    static QString Normal(const QString& path);
    // A path as the menu shows it: the home folder as "~" ("~/regattas/demo.evt"),
    // folders separated as the system does.
    static QString DisplayName(const QString& path, const QString& home);
    int Size() const { return m_size; }

private:
    int m_size;
    QStringList m_files;
};
