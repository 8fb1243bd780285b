/*
 * Runs the registration import. ImportRegistrationCommand picks the files and reads them into a
 * RegImport, opening a CsvMapDialog whenever a CSV file needs its columns mapped. If anything was
 * read, it opens RegImportDialog over that RegImport. The dialog is a RegBrowserDialog whose rows
 * are the import candidates. Edit / Load, Add Boat and Load All each work through the RegImport
 * and end with Refresh.
 */
#include "registration/RegImportDialog.h"

#include "event/CWendaxDoc.h"
#include "event/CsvColumnMap.h"
#include "platform/DialogScript.h"
#include "platform/FileDialog.h"
#include "platform/Prompter.h"
#include "platform/QtConvert.h"
#include "registration/BoatRegDialog.h"
#include "registration/CsvMapDialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>

#include <memory>

RegImportDialog::RegImportDialog(RegImport& import, CWendaxDoc& doc, QWidget* parent)
    : RegBrowserDialog(import, "Edit / Load->", "&Edit / Load->", parent), m_import(import), m_doc(doc)
{
    setWindowTitle(ToQ(import.Title()));
    auto* add = new QPushButton("Add Boat ...", this);
    auto* loadAll = new QPushButton("Load All", this);
    auto* done = new QPushButton("Done", this);
    Buttons()->addWidget(add, 0, 0);
    Buttons()->addWidget(loadAll, 1, 0);
    Buttons()->addWidget(done, 2, 0);
    connect(add, &QPushButton::clicked, this, &RegImportDialog::AddBoat);
    connect(loadAll, &QPushButton::clicked, this, &RegImportDialog::LoadAll);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(new QShortcut(QKeySequence("Ctrl+A"), this), &QShortcut::activated, this, &RegImportDialog::AddBoat);
    Refresh();
}

void RegImportDialog::EditRow(int k)
{
    // k is an offset from the position (-2..2); there is no candidate past either end.
    SRecord* cand = m_import.Row(k);
    if (!cand) return;
    BoatRegDialog sheet(m_doc, this);
    sheet.LoadFrom(cand);
    if (DialogScript::Run(sheet) == QDialog::Accepted) {
        // Only an accepted sheet is saved into the candidate and passed to Accept; Cancel leaves
        // the candidate untouched.
        sheet.SaveInto(*cand);
        m_import.Accept(cand);
    }
    Refresh();
}

void RegImportDialog::AddBoat()
{
    BoatRegDialog sheet(m_doc, this);
    // The sheet is reused to offer new blank boats until the user cancels.
    for (;;) {
        // The unique_ptr frees the blank boat on Cancel; release hands it to AddedBoat once it is
        // saved.
        std::unique_ptr<SRecord> reg(m_import.NewBoat());
        sheet.LoadFrom(reg.get());
        sheet.SetTitle("Add Boat");
        if (DialogScript::Run(sheet) != QDialog::Accepted) break;
        sheet.SaveInto(*reg);
        m_import.AddedBoat(reg.release());
    }
    Refresh();
}

void RegImportDialog::LoadAll()
{
    RegImportSummary summary = m_import.LoadAll();
    std::string text = summary.Text();
    // Each warning goes on its own line, and the icon is a warning whenever any boat was refused.
    for (const std::string& w : summary.warnings) text += "\n" + w;
    ShowMessage(text, MsgButtons::Ok, summary.refused.empty() ? MsgIcon::Information : MsgIcon::Warning);
    Refresh();
}

bool ImportRegistrationCommand(CWendaxDoc& doc, QWidget* parent)
{
    const QStringList types = {"Wendax Files (*.evt *.ref *.csv)", "Event Files (*.evt)",
                               "Registration Reference (*.ref)", "Excel CSV file (*.csv)"};
    QString chosen;
    const QStringList files = FileDialog::GetOpenFileNames(parent, "Open / Inport Event Registration Information",
                                                           types.join(";;"), PathToQ(doc.Folder()), &chosen);
    if (files.isEmpty()) return false;
    // The chosen filter's index in types is the source kind; if the filter is not found (-1), it
    // becomes 0, the combined filter.
    const int source = qMax(0, static_cast<int>(types.indexOf(chosen)));

    RegImport import(doc);
    int total = 0;
    for (const QString& file : files) {
        // The callback returns false on Cancel; each file's return value adds to total.
        total += import.LoadFile(PathFromQ(file), source, [parent](CsvColumnMap& map) {
            CsvMapDialog mapping(map, parent);
            if (DialogScript::Run(mapping) != QDialog::Accepted) return false;
            map.Accept(mapping.Result());
            return true;
        });
    }
    // Nothing read from any file means no import dialog opens.
    if (total == 0) return false;
    RegImportDialog dialog(import, doc, parent);
    DialogScript::Run(dialog);
    return true;
}
