/*
 * Resolves race numbers 1 to 99 to race documents for the life of one cache. Get first looks in
 * the process-wide list of window-open documents for the race's file path. Otherwise it parses the
 * file into a document that m_owned keeps and frees when the cache is destroyed. Each race is
 * looked up at most once, and Use replaces a race's document without taking ownership.
 */
#include "scoring/RaceDocCache.h"

#include "event/CWendaxDoc.h"
#include "platform/SafeFile.h"
#include "race/CRaceDoc.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace {
std::vector<CRaceDoc*>& OpenDocs()
{
    // Function-local static: one list, built on first call and shared by every cache.
    static std::vector<CRaceDoc*> docs;
    return docs;
}
}  // namespace

RaceDocCache::RaceDocCache(CWendaxDoc& event) : m_event(event) {}

RaceDocCache::~RaceDocCache() = default;

CRaceDoc* RaceDocCache::Get(int race)
{
    if (race < 1 || race > 99) return nullptr;
    if (m_looked[race]) return m_docs[race];
    // Set before the lookup, so a race whose file is missing or will not open keeps a null entry
    // in m_docs and is never tried again.
    m_looked[race] = true;
    std::string path = m_event.RaceFilePath(race);
    if (CRaceDoc* open = FindOpen(path)) return m_docs[race] = open;
    if (!FileExists(path)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto doc = std::make_unique<CRaceDoc>(&m_event);
    doc->raceNumber = race;
    doc->SetPathName(path);
    doc->Read(in, false);
    ++m_filesRead;
    m_owned[race] = std::move(doc);
    return m_docs[race] = m_owned[race].get();
}

void RaceDocCache::Use(int race, CRaceDoc* doc)
{
    if (race < 1 || race > 99) return;
    m_looked[race] = true;
    m_docs[race] = doc;
}

void RaceDocCache::RegisterOpen(CRaceDoc* doc)
{
    auto& docs = OpenDocs();
    if (doc && std::find(docs.begin(), docs.end(), doc) == docs.end()) docs.push_back(doc);
}

void RaceDocCache::UnregisterOpen(CRaceDoc* doc)
{
    auto& docs = OpenDocs();
    docs.erase(std::remove(docs.begin(), docs.end(), doc), docs.end());
}

CRaceDoc* RaceDocCache::FindOpen(const std::string& path)
{
    for (CRaceDoc* d : OpenDocs())
        if (d->PathName() == path) return d;
    return nullptr;
}
