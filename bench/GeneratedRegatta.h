#pragma once
// A regatta of `wendax-gen` written into a temporary folder and read as an event; the
// folder is removed with it. `doc` is null when the regatta could not be written or read.

#include "RegattaGenerator.h"

#include "event/CWendaxDoc.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

class GeneratedRegatta {
public:
    GeneratedRegatta(const char* name, const RegattaSpec& spec)
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "wendax-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) folder = tmpl;
        eventPath = RegattaGenerator::Write(folder, name, spec);
        doc = std::make_unique<CWendaxDoc>();
        if (eventPath.empty() || !doc->ReadFile(eventPath)) doc.reset();
    }
    ~GeneratedRegatta()
    {
        doc.reset();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    GeneratedRegatta(const GeneratedRegatta&) = delete;
    GeneratedRegatta& operator=(const GeneratedRegatta&) = delete;

    // The regatta with only its first race.
    static RegattaSpec OneRace()
    {
        RegattaSpec spec = RegattaGenerator::Regatta();
        spec.races = 1;
        return spec;
    }

    std::string folder;
    std::string eventPath;
    std::unique_ptr<CWendaxDoc> doc;
};
