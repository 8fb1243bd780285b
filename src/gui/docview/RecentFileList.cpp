#include "docview/RecentFileList.h"

#include "platform/Settings.h"

#include <QFileInfo>

namespace {

QString Normal(const QString& path)
{
    QFileInfo info(path);
    return info.exists() ? info.absoluteFilePath() : path;
}

}  // namespace

void RecentFileList::Load() { m_files = Settings::GetRecentFiles(m_size); }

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
