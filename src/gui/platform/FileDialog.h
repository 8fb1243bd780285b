#pragma once
// File open and save dialogs, scriptable for tests: the next file name(s) can be
// queued, and are returned without a dialog being shown.

#include <QString>
#include <QStringList>

class QWidget;

class FileDialog {
public:
    // The next dialog returns `path` (an empty path stands for Cancel).
    static void SetNextFileName(const QString& path);
    static void SetNextFileNames(const QStringList& paths);
    static void Clear();

    static QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& dir = QString());
    // `selectedFilter`, when given, receives the file type the user chose (the first
    // type when the names were queued).
    static QStringList GetOpenFileNames(QWidget* parent, const QString& title, const QString& filter,
                                        const QString& dir = QString(), QString* selectedFilter = nullptr);
    // The next queued names come with this file type chosen.
    static void SetNextFilter(const QString& filter);
    // A folder to write into (created by the caller when it does not exist yet).
    static QString GetExistingDirectory(QWidget* parent, const QString& title, const QString& dir = QString());
    static QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& fileName = QString());
};
