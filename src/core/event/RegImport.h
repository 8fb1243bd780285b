#pragma once
// The registration import: candidates read from event files, reference files and CSV
// lists (owned here until they enter the event), browsed like the manager's list,
// and moved into the event one by one through the registration editor, or all at
// once by Load All under the editor's checks.
//
//     RegImport imp(doc);
//     imp.LoadFile(path, 0, [](CsvColumnMap& map) { return RunMappingDialog(map); });
//     RegImportSummary s = imp.LoadAll();

#include "event/RegBrowser.h"
#include "event/RegistrationIndex.h"

#include <functional>
#include <string>
#include <vector>

class CWendaxDoc;
class CsvColumnMap;

// The source types of the open dialog's file types.
enum RegImportSource : int { kImportByEnding = 0, kImportEvent = 1, kImportReference = 2, kImportCsv = 3 };

struct RegImportRefusal {
    std::string boat;     // sail number and skipper of the refused candidate
    std::string message;  // the editor's message
};

struct RegImportSummary {
    int added = 0;
    std::vector<RegImportRefusal> refused;
    std::vector<std::string> warnings;
    // "N boats added" and a line per refused boat.
    std::string Text() const;
};

class RegImport : public RegBrowser {
public:
    // Runs the CSV column-mapping dialog on the map (head read, columns found); false
    // for Cancel. Without one, the automatic mapping is taken as it is.
    using MapDialog = std::function<bool(CsvColumnMap&)>;

    explicit RegImport(CWendaxDoc& doc);
    ~RegImport() override;  // deletes the candidates left

    // Reads one file; returns the number of candidates added.
    int LoadFile(const std::string& path, int source, const MapDialog& mapDialog = {});

    // "Inport Registration - %s" with the file read last.
    std::string Title() const { return "Inport Registration - " + m_path; }
    bool FindEnabled() const override { return true; }

    // Edit / Load on OK: the candidate (already saved by the editor) enters the event.
    void Accept(SRecord* candidate);
    // Add Boat: a new registration whose field 2 is the active fleet when only one is.
    SRecord* NewBoat() const;
    // Add Boat on OK: the boat enters the event (not the candidate list).
    void AddedBoat(SRecord* reg);

    // Every candidate through the editor's load, checks and save: those that pass
    // enter the event, the refused ones stay in the list.
    RegImportSummary LoadAll();

    // The duplicate check's index over the event's registrations.
    const RegistrationIndex& Index() const { return m_index; }

private:
    void EnterEvent(SRecord* reg);

    CWendaxDoc& m_doc;
    SRtable m_candidates;
    std::string m_path;
    RegistrationIndex m_index;
};
