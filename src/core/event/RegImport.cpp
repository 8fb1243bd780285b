/*
 * Reads registrations from an event, reference or CSV file into a candidate list that RegBrowser
 * browses, dropping control records and boats of inactive fleets. Candidates enter the document
 * through EnterEvent, which keeps the fleet counts, the modified flag and the duplicate index in
 * step. Accept and LoadAll take each candidate out of the candidate list first, so each record
 * sits in one list only.
 */
#include "event/RegImport.h"

#include "event/RegField.h"
#include "event/BoatRegState.h"
#include "event/CWendaxDoc.h"
#include "event/CsvColumnMap.h"
#include "event/CsvText.h"
#include "records/SRecord.h"

#include <cctype>
#include <sstream>

namespace {

std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string RegImportSummary::Text() const
{
    std::string t = std::to_string(added) + (added == 1 ? " boat added" : " boats added");
    if (!refused.empty()) {
        t += ", " + std::to_string(refused.size()) + " refused:";
        for (const RegImportRefusal& r : refused) t += "\n" + r.boat + ": " + r.message;
    }
    return t;
}

// The index covers the event's registrations at construction and grows only through EnterEvent.
RegImport::RegImport(CWendaxDoc& doc) : RegBrowser(m_candidates), m_doc(doc) { m_index.Build(doc.registrations); }

RegImport::~RegImport() { m_candidates.RemoveAll(); }

int RegImport::LoadFile(const std::string& path, int source, const MapDialog& mapDialog)
{
    std::string text;
    if (!csvtext::ReadFileUtf8(path, text)) return 0;
    m_path = path;
    if (source == kImportByEnding) {
        // Matching is case-sensitive on the last three characters, so "x.CSV" finds no source and
        // nothing is read.
        std::string ending = path.size() >= 3 ? path.substr(path.size() - 3) : std::string();
        source = ending == "evt"   ? kImportEvent
                 : ending == "ref" ? kImportReference
                 : ending == "csv" ? kImportCsv
                                   : -1;
    }
    if (source < kImportEvent || source > kImportCsv) return 0;

    CsvColumnMap map;
    size_t pos = 0;
    if (source == kImportCsv) {
        map.ReadHead(text);
        if (mapDialog && !mapDialog(map)) return 0;
        if (!mapDialog) map.Accept(map.State());
        pos = map.DataStart();
    }

    const std::string active = m_doc.RebuildActiveFleets();
    std::istringstream in(text);
    std::vector<std::string> cells;
    int added = 0;
    for (;;) {
        auto* cand = new SRecord();
        bool more;
        if (source == kImportCsv) {
            int last = csvtext::ReadRecord(text, pos, cells);
            more = last >= 0;
            // For CSV, the read past the last record empties its candidate, which then fails the
            // two-field test below and is deleted.
            if (!more || !map.Candidate(cells, last, *cand)) cand->RemoveAll();
        } else {
            more = cand->ReadLine(in) >= 0;
            // Records whose first field is the ConTrol marker are emptied so that they are dropped
            // below.
            if (cand->Equals("ConTrol", 0)) cand->RemoveAll();
        }
        std::string letters = Upper(RegStr(*cand, kRegFleetLetters));
        // Fleet letters are upper-cased before matching; with active fleets "AC", the letters "c2"
        // keep the boat and "B" drops it, and a boat with no letters is kept.
        bool keep = cand->GetCount() >= 2 && (letters.empty() || letters.find_first_of(active) != std::string::npos);
        if (keep) {
            csvtext::MakeRecordSafe(*cand);
            m_candidates.Add(cand);
            ++added;
        } else {
            delete cand;
        }
        if (!more) break;
    }
    Clamp();
    return added;
}

void RegImport::EnterEvent(SRecord* reg)
{
    csvtext::MakeRecordSafe(*reg);
    m_doc.registrations.Add(reg);
    // The boat is counted under the fleet letters the record holds after MakeRecordSafe.
    m_doc.CountRegistration(RegStr(*reg, kRegFleetLetters).c_str(), +1);
    m_doc.SetModified(true);
    m_index.Add(reg);
}

void RegImport::Accept(SRecord* candidate)
{
    int i = m_candidates.IndexOf(candidate);
    if (i >= 0) m_candidates.Take(i);
    EnterEvent(candidate);
    Clamp();
}

SRecord* RegImport::NewBoat() const
{
    auto* reg = new SRecord();
    std::string active = m_doc.RebuildActiveFleets();
    if (active.size() == 1) RegSet(*reg, kRegFleet, active);
    return reg;
}

void RegImport::AddedBoat(SRecord* reg) { EnterEvent(reg); }

RegImportSummary RegImport::LoadAll()
{
    RegImportSummary summary;
    const BoatRegPages pages = ChooseBoatRegPages(m_doc);
    // i advances only on a refusal, because Take shifts the next candidate into slot i.
    for (int i = 0; i < m_candidates.GetCount();) {
        SRecord* cand = m_candidates.GetRecord(i);
        BoatRegState state = LoadBoatReg(m_doc, pages, *cand);
        std::vector<std::string> warnings;
        // Boats accepted earlier in this run were added to m_index, so later candidates are
        // checked against them too.
        DialogCheck problem = ValidateBoatReg(m_doc, pages, state, cand, &m_index, &warnings);
        if (problem) {
            summary.refused.push_back(
                {RegStr(*cand, RegField::Boat) + " " + RegStr(*cand, RegField::People), problem->message});
            ++i;
            continue;
        }
        // Warnings of refused candidates are dropped.
        summary.warnings.insert(summary.warnings.end(), warnings.begin(), warnings.end());
        SaveBoatReg(pages, state, *cand);
        m_candidates.Take(i);
        EnterEvent(cand);
        ++summary.added;
    }
    Clamp();
    return summary;
}
