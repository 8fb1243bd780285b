/*
 * Keeps recent paths in normal form, newest first, capped at the given size, and writes the list
 * to settings after each change.
 */
#include "docview/RecentFileList.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>

QString RecentFileList::Normal(const QString& path)
{
    if (path.isEmpty()) return path;
    QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; the cleaned absolute path is used
    // instead.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString RecentFileList::DisplayName(const QString& path, const QString& home)
{
    const QString h = QDir::cleanPath(home);
    QString shown = path;
    // A home of "/" is never shortened. Example: home "/home/u/" is cleaned to "/home/u", so
    // "/home/u/x.evt" shows as "~/x.evt".
    if (!h.isEmpty() && h != "/" && shown.startsWith(h + "/")) shown = "~" + shown.mid(h.size());
    return QDir::toNativeSeparators(shown);
}

void RecentFileList::Load()
{
    // Lists saved by earlier versions may hold one file under two names.
    m_files.clear();
    for (const QString& f : Settings::GetRecentFiles(m_size)) {
        const QString p = Normal(f);
        if (!p.isEmpty() && !m_files.contains(p)) m_files.append(p);
    }
}

void RecentFileList::Save() const { Settings::SetRecentFiles(m_files); }

void RecentFileList::Add(const QString& path)
{
    const QString p = Normal(path);
    m_files.removeAll(p);
    m_files.prepend(p);
    while (m_files.size() > m_size) m_files.removeLast();
    Save();
}

void RecentFileList::Remove(const QString& path)
{
    if (m_files.removeAll(Normal(path)) > 0) Save();
}
