#pragma once
// The about box ("About Wendax"): the program, its version and release date, the
// physical memory and the free disk space.

#include <QDialog>

#include <QString>

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // "%lu KB" of the total and the available physical memory; "Unavailable" when unknown.
    static QString TotalMemoryText();
    static QString FreeMemoryText();
    // "%lu KB Free on %c:" for the current drive; "Unavailable" when it cannot be read.
    static QString DiskSpaceText();
};
