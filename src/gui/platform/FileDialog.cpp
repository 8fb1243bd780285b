#include "platform/FileDialog.h"

#include <QFileDialog>

#include <deque>
#include <optional>

namespace {

std::deque<QStringList>& Queue()
{
    static std::deque<QStringList> queue;
    return queue;
}

std::optional<QStringList> TakeNext()
{
    if (Queue().empty()) return std::nullopt;
    QStringList next = Queue().front();
    Queue().pop_front();
    return next;
}

QString& NextFilter()
{
    static QString filter;
    return filter;
}

}  // namespace

void FileDialog::SetNextFileName(const QString& path)
{
    Queue().push_back(path.isEmpty() ? QStringList() : QStringList{path});
}

void FileDialog::SetNextFileNames(const QStringList& paths) { Queue().push_back(paths); }

void FileDialog::Clear()
{
    Queue().clear();
    NextFilter().clear();
}

QString FileDialog::GetOpenFileName(QWidget* parent, const QString& title, const QString& filter, const QString& dir)
{
    if (auto next = TakeNext()) return next->isEmpty() ? QString() : next->front();
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QStringList FileDialog::GetOpenFileNames(QWidget* parent, const QString& title, const QString& filter,
                                         const QString& dir, QString* selectedFilter)
{
    if (auto next = TakeNext()) {
        if (selectedFilter) *selectedFilter = NextFilter().isEmpty() ? filter.section(";;", 0, 0) : NextFilter();
        NextFilter().clear();
        return *next;
    }
    return QFileDialog::getOpenFileNames(parent, title, dir, filter, selectedFilter);
}

void FileDialog::SetNextFilter(const QString& filter) { NextFilter() = filter; }

QString FileDialog::GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& fileName)
{
    if (auto next = TakeNext()) return next->isEmpty() ? QString() : next->front();
    return QFileDialog::getSaveFileName(parent, title, fileName, filter);
}
