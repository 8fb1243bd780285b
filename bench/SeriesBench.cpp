// Series scoring speed: every fleet of a 26-fleet regatta, and one 500-boat fleet,
// built and ranked as one command each (race files read once per command).
#include "RegattaGenerator.h"

#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "scoring/RaceDocCache.h"
#include "scoring/seriesScore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A generated regatta in a temporary folder, removed at exit.
class GeneratedRegatta {
public:
    GeneratedRegatta(const char* name, const RegattaSpec& spec)
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "wendax-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) m_folder = tmpl;
        m_event = RegattaGenerator::Write(m_folder, name, spec);
        doc = std::make_unique<CWendaxDoc>();
        if (m_event.empty() || !doc->ReadFile(m_event)) doc.reset();
    }
    ~GeneratedRegatta()
    {
        doc.reset();
        std::error_code ec;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
    }
    std::unique_ptr<CWendaxDoc> doc;

private:
    std::string m_folder;
    std::string m_event;
};

double PeakMegabytes()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Scores fleets first..last as one command; returns the race files read.
int ScoreFleets(CWendaxDoc& doc, int first, int last)
{
    RaceDocCache races(doc);
    for (int fleet = first; fleet <= last; ++fleet) {
        seriesScore s(doc);
        s.Build(fleet, 0, &races);
        benchmark::DoNotOptimize(s.rows.data());
    }
    return races.FilesRead();
}

// The messages one untimed run shows (the generated files should give none).
size_t MessagesOf(CWendaxDoc& doc, int first, int last)
{
    RecordingPrompter p;
    ScopedPrompter scope(p);
    ScoreFleets(doc, first, last);
    for (size_t i = 0; i < p.messages.size() && i < 3; ++i) std::fprintf(stderr, "%s\n", p.messages[i].text.c_str());
    return p.messages.size();
}

void BM_AllFleets26x120x30(benchmark::State& state)
{
    static GeneratedRegatta regatta("regatta", RegattaGenerator::Regatta());
    if (!regatta.doc) {
        state.SkipWithError("cannot generate the regatta");
        return;
    }
    state.counters["messages"] = static_cast<double>(MessagesOf(*regatta.doc, 1, 26));
    int files = 0;
    for (auto _ : state) files = ScoreFleets(*regatta.doc, 1, 26);
    state.counters["race_files_read"] = files;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_AllFleets26x120x30)->Unit(benchmark::kMillisecond);

void BM_OneFleet500x40(benchmark::State& state)
{
    static GeneratedRegatta regatta("single", RegattaGenerator::SingleFleet());
    if (!regatta.doc) {
        state.SkipWithError("cannot generate the regatta");
        return;
    }
    state.counters["messages"] = static_cast<double>(MessagesOf(*regatta.doc, 1, 1));
    int files = 0;
    for (auto _ : state) files = ScoreFleets(*regatta.doc, 1, 1);
    state.counters["race_files_read"] = files;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_OneFleet500x40)->Unit(benchmark::kMillisecond);

}  // namespace
