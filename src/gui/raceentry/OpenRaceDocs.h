#pragma once
// Keeps the list of race documents open in windows (RaceDocCache::RegisterOpen) in step
// with the race windows, so that scoring and the race reports use what is on screen,
// unsaved changes included, and not the file.

#include "platform/Document.h"

#include <vector>

class CRaceDoc;

class OpenRaceDocs : public DocumentObserver {
public:
    // Registers a race document of the program; it is unregistered when it is destroyed.
    static void Track(CRaceDoc& doc);
    // The race documents tracked now.
    static int Count();

    void OnDocumentUpdate(Document*, int) override {}
    void OnDocumentClosing(Document* doc) override;

private:
    static OpenRaceDocs& Instance();

    // Each tracked document as a Document (how it reports its end) and as a race document.
    struct Entry {
        Document* doc;
        CRaceDoc* race;
    };
    std::vector<Entry> m_entries;
};
