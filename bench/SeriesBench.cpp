// Series scoring speed: every fleet of a 26-fleet regatta, and one 500-boat fleet,
// built and ranked as one command each (race files read once per command).
#include "GeneratedRegatta.h"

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
