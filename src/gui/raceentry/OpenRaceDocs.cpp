/*
 * Keeps one process-wide list of open race documents in step with RaceDocCache. Track registers a
 * document with the cache and observes it. OnDocumentClosing unregisters it, finding it by the
 * Document address it reports.
 */
#include "raceentry/OpenRaceDocs.h"

#include "race/CRaceDoc.h"
#include "scoring/RaceDocCache.h"

#include <algorithm>

OpenRaceDocs& OpenRaceDocs::Instance()
{
    static OpenRaceDocs instance;
    return instance;
}

void OpenRaceDocs::Track(CRaceDoc& doc)
{
    OpenRaceDocs& self = Instance();
    RaceDocCache::RegisterOpen(&doc);
    doc.AddObserver(&self);
    // Both pointers are stored while the document is whole, because the closing call only supplies
    // the Document pointer.
    self.m_entries.push_back({&doc, &doc});
}

int OpenRaceDocs::Count() { return static_cast<int>(Instance().m_entries.size()); }

void OpenRaceDocs::OnDocumentClosing(Document* doc)
{
    // The race document is half destroyed here: it is found by its Document address.
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [doc](const Entry& e) { return e.doc == doc; });
    // A document not tracked here is ignored.
    if (it == m_entries.end()) return;
    RaceDocCache::UnregisterOpen(it->race);
    m_entries.erase(it);
}
