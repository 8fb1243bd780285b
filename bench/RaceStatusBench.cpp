// Race status display speed on race 1 of the generated 26-fleet regatta (3,120 finishes):
// the whole tree with the list of every fleet's start, and the refresh after one edited
// finish (one fleet's children and its list).
#include "GeneratedRegatta.h"

#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "race/RaceStatusList.h"
#include "race/RaceStatusTree.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class StatusRegatta : public GeneratedRegatta {
public:
    StatusRegatta() : GeneratedRegatta("status", RegattaGenerator::Regatta())
    {
        if (doc) race = std::make_unique<CRaceDoc>(*doc, 1);
    }
    ~StatusRegatta() { race.reset(); }
    int Finishes() const
    {
        int n = 0;
        for (const auto& r : race->records)
            if (!IsStartOrControl(*r)) ++n;
        return n;
    }
    std::unique_ptr<CRaceDoc> race;

private:
    static bool IsStartOrControl(const SRecord& r) { return r.Equals("START", 0) || r.Equals("ConTrol", 0); }
};

StatusRegatta& Regatta()
{
    static StatusRegatta regatta;
    return regatta;
}

// The position of the first start of a fleet in the tree.
int FirstStart(const RaceStatusTree& tree, int fleet)
{
    for (const StatusTreeItem& c : tree.Node(fleet).children)
        if (StatusKindOf(c.data) == kStatStart) return StatusPosition(c.data);
    return 0;
}

void BM_StatusBuildTreeAndLists(benchmark::State& state)
{
    StatusRegatta& g = Regatta();
    if (!g.race) {
        state.SkipWithError("no regatta");
        return;
    }
    for (auto _ : state) {
        RaceStatusTree tree;
        RaceStatusList list;
        tree.Build(*g.race, *g.doc);
        size_t rows = 0;
        for (int f : tree.Fleets()) rows += list.Fill(*g.race, *g.doc, f, FirstStart(tree, f)).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["finishes"] = g.Finishes();
}
BENCHMARK(BM_StatusBuildTreeAndLists)->Unit(benchmark::kMillisecond);

void BM_StatusRefreshAfterOneEdit(benchmark::State& state)
{
    StatusRegatta& g = Regatta();
    if (!g.race) {
        state.SkipWithError("no regatta");
        return;
    }
    RaceStatusTree tree;
    RaceStatusList list;
    tree.Build(*g.race, *g.doc);
    const int fleet = 13;
    list.Fill(*g.race, *g.doc, fleet, FirstStart(tree, fleet));
    for (auto _ : state) {
        tree.RebuildFleet(*g.race, *g.doc, fleet);
        tree.StoreStatusBits(*g.race, *g.doc);
        benchmark::DoNotOptimize(list.Fill(*g.race, *g.doc, fleet, list.ShownPosition()).size());
    }
}
BENCHMARK(BM_StatusRefreshAfterOneEdit)->Unit(benchmark::kMillisecond);

}  // namespace
