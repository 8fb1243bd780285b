/*
 * Each getter first takes the next queued answer and returns it without showing anything; with an
 * empty queue it builds a QFileDialog and runs it through DialogScript, so scripted runs cancel it
 * and held dialogs stay up for a picture. The queue and the next filter are statics shared by all
 * getters, and each call takes one entry in order.
 */
#include "platform/FileDialog.h"

#include "platform/DialogScript.h"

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
    // The front is copied before it is popped, which would destroy it.
    QStringList next = Queue().front();
    Queue().pop_front();
    return next;
}

// A file dialog run like every other dialog (so that screenshots can show it and
// scripted runs cancel it); the files chosen, none when cancelled. `selectedFilter`
// receives the file type the user chose.
QStringList Run(QWidget* parent, const QString& title, const QString& dir, const QString& filter,
                QFileDialog::FileMode mode, QFileDialog::AcceptMode accept, QString* selectedFilter = nullptr)
{
    QFileDialog dialog(parent, title, dir, filter);
    dialog.setFileMode(mode);
    if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(accept);
    // A rejected dialog yields an empty list, which the getters' value(0) turns into an empty
    // QString.
    if (DialogScript::Run(dialog) != QDialog::Accepted) return {};
    // The chosen filter is written only on accept.
    if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

QString& NextFilter()
{
    static QString filter;
    return filter;
}

}  // namespace

void FileDialog::SetNextFileName(const QString& path)
{
    // An empty path is queued as an empty list, which the getters return as a cancel.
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
    // An empty queued answer returns an empty QString as a cancel; of several queued paths only
    // the first is used.
    if (auto next = TakeNext()) return next->isEmpty() ? QString() : next->front();
    return Run(parent, title, dir, filter, QFileDialog::ExistingFile, QFileDialog::AcceptOpen).value(0);
}

QStringList FileDialog::GetOpenFileNames(QWidget* parent, const QString& title, const QString& filter,
                                         const QString& dir, QString* selectedFilter)
{
    if (auto next = TakeNext()) {
        // Without a set filter the first entry of the filter list is reported: "Events
        // (*.evt);;All (*)" gives "Events (*.evt)"; clearing it after makes a set filter apply to
        // one call.
        if (selectedFilter) *selectedFilter = NextFilter().isEmpty() ? filter.section(";;", 0, 0) : NextFilter();
        NextFilter().clear();
        return *next;
    }
    return Run(parent, title, dir, filter, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, selectedFilter);
}

void FileDialog::SetNextFilter(const QString& filter) { NextFilter() = filter; }

QString FileDialog::GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& fileName)
{
    if (auto next = TakeNext()) return next->isEmpty() ? QString() : next->front();
    // The file name goes in the dialog's starting-directory argument, so the dialog opens at it.
    return Run(parent, title, fileName, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave).value(0);
}

QString FileDialog::GetExistingDirectory(QWidget* parent, const QString& title, const QString& dir)
{
    if (auto next = TakeNext()) return next->isEmpty() ? QString() : next->front();
    return Run(parent, title, dir, QString(), QFileDialog::Directory, QFileDialog::AcceptOpen).value(0);
}
