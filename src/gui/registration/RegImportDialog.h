#pragma once
// "Inport Registration": the candidates read from the chosen files, five at a time;
// Edit / Load moves one into the event through the registration editor, Add Boat
// adds a new one, Load All takes every candidate through the editor's checks at once.

#include "event/RegImport.h"
#include "registration/RegBrowserDialog.h"

class CWendaxDoc;

class RegImportDialog : public RegBrowserDialog {
public:
    RegImportDialog(RegImport& import, CWendaxDoc& doc, QWidget* parent);

    void EditRow(int k) override;
    void AddBoat();
    // Shows the summary (boats added, each refused boat with its message).
    void LoadAll();

private:
    RegImport& m_import;
    CWendaxDoc& m_doc;
};

// The event window's "&Inport Registration": the open dialog, reading every chosen
// file (CSV files through the column mapping), then the import dialog when there are
// candidates. False when nothing was read.
bool ImportRegistrationCommand(CWendaxDoc& doc, QWidget* parent);
