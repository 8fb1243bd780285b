// Registration speed on the generated regatta (26 fleets of 120 boats): opening the
// manager on every registration, sorting all of them, finding the last boat, and the
// import of a CSV list into an empty event through the editor's checks (the duplicate
// check looks boats up in an index: the import grows linearly with the list).
#include "GeneratedRegatta.h"

#include "event/CWendaxDoc.h"
#include "event/RegImport.h"
#include "event/RegManagerModel.h"
#include "platform/Prompter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// The generated regatta, read once; its folder also takes the entry lists.
GeneratedRegatta& Generated()
{
    static GeneratedRegatta regatta("regatta", GeneratedRegatta::OneRace());
    return regatta;
}

CWendaxDoc& Regatta() { return *Generated().doc; }

// A CSV entry list of n boats in fleets A to Z with a header line.
std::string WriteCsv(const std::string& folder, int n)
{
    std::string path = folder + "/entries" + std::to_string(n) + ".csv";
    std::ofstream out(path, std::ios::binary);
    out << "sailNum,boatName,regFleet,skipperName,crewName,From\r\n";
    for (int i = 0; i < n; ++i)
        out << "GBR " << 10000 + i << ",Boat " << i << "," << char('A' + i % 26) << ",Helm " << i << ",Crew " << i
            << ",\"Club " << i % 40 << ", Harbour\"\r\n";
    return path;
}

void BM_ManagerOpenAll(benchmark::State& state)
{
    CWendaxDoc& doc = Regatta();
    for (auto _ : state) {
        RegManagerModel manager(doc, 0);
        benchmark::DoNotOptimize(manager.Count());
    }
    state.counters["boats"] = doc.registrations.GetCount();
}
BENCHMARK(BM_ManagerOpenAll)->Unit(benchmark::kMillisecond);

void BM_ManagerSortAll(benchmark::State& state)
{
    CWendaxDoc& doc = Regatta();
    RegManagerModel manager(doc, 0);
    int orders[] = {4, 1};  // skipper, fleet, sail; then sail, fleet
    int i = 0;
    for (auto _ : state) {
        doc.regSortType = orders[i++ % 2];
        manager.Sort();
    }
    doc.regSortType = 0;
}
BENCHMARK(BM_ManagerSortAll)->Unit(benchmark::kMillisecond);

void BM_ManagerFindLast(benchmark::State& state)
{
    CWendaxDoc& doc = Regatta();
    RegManagerModel manager(doc, 0);
    const std::string last = manager.List().GetRecord(manager.Last())->GetStr(0, 1);
    for (auto _ : state) benchmark::DoNotOptimize(manager.Find({last, 0, false}));
    state.counters["position"] = manager.Position();
    state.counters["last"] = manager.Last();
}
BENCHMARK(BM_ManagerFindLast)->Unit(benchmark::kMicrosecond);

// Reading, checking and adding n boats into an empty event with fleets A to Z.
void BM_ImportCsv(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string csv = WriteCsv(Generated().folder, n);
    RecordingPrompter quiet;
    ScopedPrompter scope(quiet);
    for (auto _ : state) {
        CWendaxDoc doc;
        for (int f = 1; f <= 26; ++f) doc.control[f].flags |= kSlotDefined | kSlotActive;
        RegImport import(doc);
        import.LoadFile(csv, kImportByEnding);
        RegImportSummary s = import.LoadAll();
        if (s.added != n) state.SkipWithError("not every boat was added");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ImportCsv)->RangeMultiplier(2)->Range(750, 12000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
