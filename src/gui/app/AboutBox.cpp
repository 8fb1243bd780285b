/*
 * Builds the about dialog: a grid with the application icon, the version line, a one-line
 * description and three rows of system figures, closed by an OK button. The figures are read once,
 * when the dialog is constructed. Total and available memory come from /proc/meminfo through
 * MemInfo and KbText, and free disk space comes from QStorageInfo for the current directory. Any
 * figure that cannot be read shows as "Unavailable".
 */
#include "app/AboutBox.h"

#include "app/ToolIcons.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QStorageInfo>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr const char* kVersionLine = "Wendax Fleet Scoring Version 0.1, released 2026-12-13";

// A field of /proc/meminfo in kilobytes; -1 when it cannot be read.
long long MemInfo(const char* key)
{
    // Each pass reads one name, value and unit, so the key must include the trailing colon. For
    // example "MemTotal: 16318480 kB" gives name "MemTotal:" and value 16318480. If the file
    // cannot be opened, the loop never runs and -1 is returned.
    std::ifstream in("/proc/meminfo");
    std::string name;
    long long value = 0;
    std::string unit;
    while (in >> name >> value >> unit)
        if (name == key) return value;
    return -1;
}

QString KbText(long long kb)
{
    // A negative value is MemInfo's marker for a field that was not found.
    if (kb < 0) return "Unavailable";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lu KB", static_cast<unsigned long>(kb));
    return buf;
}

}  // namespace

QString AboutBox::TotalMemoryText() { return KbText(MemInfo("MemTotal:")); }

QString AboutBox::FreeMemoryText() { return KbText(MemInfo("MemAvailable:")); }

QString AboutBox::DiskSpaceText()
{
    // Measures the filesystem that holds the current working directory, which is not necessarily
    // where the program lives.
    QStorageInfo storage(QDir::currentPath());
    if (!storage.isValid() || !storage.isReady()) return "Unavailable";
    const QString root = storage.rootPath();
    // The first character of the mount root fills the %c slot, or '?' when the root path is empty.
    const char drive = root.isEmpty() ? '?' : root[0].toLatin1();
    char buf[96];
    // Integer division by 1024 truncates, so 1536 available bytes reads as 1 KB.
    std::snprintf(buf, sizeof buf, "%lu KB Free on %c:", static_cast<unsigned long>(storage.bytesAvailable() / 1024),
                  drive);
    return buf;
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("About Wendax");
    auto* grid = new QGridLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(ToolIcons::AppIcon().pixmap(32, 32));
    // The icon spans rows 0 and 1 of column 0; all text sits in columns 1 and 2.
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(kVersionLine, this), 0, 1, 1, 2);
    grid->addWidget(new QLabel("Scores sailing regattas: fleets, races and series.", this), 1, 1, 1, 2);
    grid->addWidget(new QLabel("Memory", this), 2, 1);
    grid->addWidget(new QLabel(TotalMemoryText(), this), 2, 2);
    grid->addWidget(new QLabel("Free", this), 3, 1);
    grid->addWidget(new QLabel(FreeMemoryText(), this), 3, 2);
    grid->addWidget(new QLabel("Disk Space", this), 4, 1);
    grid->addWidget(new QLabel(DiskSpaceText(), this), 4, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    grid->addWidget(buttons, 5, 0, 1, 3);
}
