#pragma once
// RaceDocCache: the race documents of one command. A race that is open in a window
// (registered with RegisterOpen) is used as it is; any other race file is read once,
// on first use, and kept until the cache is destroyed, so that scoring many fleets
// parses every race file once per command.

#include <memory>
#include <string>

class CRaceDoc;
class CWendaxDoc;

class RaceDocCache {
public:
    explicit RaceDocCache(CWendaxDoc& event);
    ~RaceDocCache();
    RaceDocCache(const RaceDocCache&) = delete;
    RaceDocCache& operator=(const RaceDocCache&) = delete;

    // The document of race 1 to 99; null when the race file does not exist.
    CRaceDoc* Get(int race);
    // Uses `doc` (not owned) for its race from now on.
    void Use(int race, CRaceDoc* doc);
    // Race files read from disk so far.
    int FilesRead() const { return m_filesRead; }

    // The process-wide list of race documents open in windows (the desktop program
    // registers them when it opens them and unregisters them when they close).
    static void RegisterOpen(CRaceDoc* doc);
    static void UnregisterOpen(CRaceDoc* doc);
    // The open document whose path is `path`; null when none.
    static CRaceDoc* FindOpen(const std::string& path);

private:
    CWendaxDoc& m_event;
    CRaceDoc* m_docs[100] = {};
    bool m_looked[100] = {};
    std::unique_ptr<CRaceDoc> m_owned[100];
    int m_filesRead = 0;
};
