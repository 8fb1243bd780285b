#pragma once
// A fixture for series scoring tests: an event and its race files in a temporary folder.

#include "TempDir.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "scoring/seriesScore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

// An event and its race files on disk.
class SeriesFiles : public ::testing::Test {
protected:
    void Event(const std::string& text) { m_event = dir.Write("regatta.evt", text); }
    void Race(int n, const std::string& text)
    {
        char name[32];
        std::snprintf(name, sizeof name, "regatta.r%02d", n);
        dir.Write(name, text);
    }
    CWendaxDoc& Load()
    {
        doc = std::make_unique<CWendaxDoc>();
        EXPECT_TRUE(doc->ReadFile(m_event));
        return *doc;
    }
    // Builds fleet `fleet` (a letter) and returns sail number -> row.
    std::map<std::string, const raceScore*> Build(char fleet, int sub = 0)
    {
        if (!doc) Load();
        table = std::make_unique<seriesScore>(*doc);
        table->Build(fleet - '@', sub);
        std::map<std::string, const raceScore*> bySail;
        for (const auto& r : table->rows) bySail[r->registration->GetStr(0, 1)] = r.get();
        return bySail;
    }
    std::string Order() const
    {
        std::string o;
        for (const auto& r : table->rows) o += r->registration->GetStr(0, 1) + " ";
        return o;
    }

    TempDir dir;
    RecordingPrompter prompter;
    ScopedPrompter scope{prompter};
    std::unique_ptr<CWendaxDoc> doc;
    std::unique_ptr<seriesScore> table;

private:
    std::string m_event;
};
