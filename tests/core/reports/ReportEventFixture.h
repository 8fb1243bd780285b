#pragma once
// A small event in a temporary folder, a fixed report clock and a recording prompter, for
// the tests of the report writer and the report bodies.

#include "TempDir.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"
#include "reports/RptFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The time every report test runs at: Friday 7 June 2024, 14:05:09.
inline std::tm FixedTime()
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 7;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_wday = 5;
    t.tm_yday = 158;
    return t;
}

class ReportEventFixture : public ::testing::Test {
protected:
    ReportEventFixture() : m_scoped(prompter)
    {
        folder = MakeTestFolder("wendax-rpt");
        m_previousClock = RptFile::SetDefaultClock(&FixedTime);
        doc = std::make_unique<CWendaxDoc>();
        SetEventPath(folder + "/regatta.evt");
        SetTitle(0, "Spring Regatta;Lake Club;spring;");
    }

    ~ReportEventFixture() override
    {
        doc.reset();
        RptFile::SetDefaultClock(m_previousClock);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void SetEventPath(const std::string& path)
    {
        doc->SetPathName(path);
        doc->SetBaseName(CWendaxDoc::BaseOf(path));
    }

    void SetTitle(int slot, const char* title) { doc->control[slot].title = std::make_unique<SRecord>(title); }

    // Defines fleet `slot` with a title record; active unless told otherwise.
    void AddFleet(int slot, const char* title, bool active = true)
    {
        SetTitle(slot, title);
        doc->control[slot].flags |= kSlotDefined | kSlotTitled | (active ? static_cast<uint32_t>(kSlotActive) : 0u);
    }

    // Gives a slot its own report option string of one kind ('a'..'d').
    void SetOptions(int slot, char kind, const char* options)
    {
        evtControl& s = doc->control[slot];
        if (!s.reportControl) s.reportControl = std::make_unique<SRecord>();
        s.reportControl->Set(kind - 'a', options);
        s.flags |= kSlotOwnReport;
    }

    SRecord* AddBoat(const char* text)
    {
        auto* r = new SRecord(text);
        doc->registrations.Add(r);
        doc->CountRegistration(r->GetStr(2, 1).c_str(), 1);
        return r;
    }

    // What `body` writes into a fresh page (no template text), the page then dropped.
    std::string Body(const std::function<void(RptFile&)>& body)
    {
        RptFile w(*doc);
        EXPECT_TRUE(w.openReport("body"));
        body(w);
        std::string text = w.text();
        w.discard();
        return text;
    }

    std::string PagePath(const std::string& name) const { return folder + "/" + name + ".htm"; }
    std::string ReadPage(const std::string& name) const
    {
        std::string text;
        ReadWholeFile(PagePath(name), text);
        return text;
    }

    RecordingPrompter prompter;
    std::string folder;
    std::unique_ptr<CWendaxDoc> doc;

private:
    ScopedPrompter m_scoped;
    ReportClock m_previousClock;
};
