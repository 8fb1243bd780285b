// The race entry window's speed on the generated regatta's first race (26 fleets x 120
// boats, 3,120 finishes), offscreen: opening the window, storing one finish through the
// finish dialog and refreshing the form, and Find on the last boat.
#include "GeneratedRegatta.h"

#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "platform/StateDialog.h"
#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "raceentry/CRaceView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The path of race 1 is taken only when the event was read; otherwise it stays empty.
struct OneRace : GeneratedRegatta {
    OneRace() : GeneratedRegatta("regatta", GeneratedRegatta::OneRace())
    {
        if (doc) racePath = doc->RaceFilePath(1);
    }
    std::string racePath;
};

OneRace& Race()
{
    // Generated on first use, shared by the three benchmarks and removed at exit.
    static OneRace race;
    return race;
}

void BM_OpenWindow3120(benchmark::State& state)
{
    OneRace& r = Race();
    if (!r.doc) return state.SkipWithError("cannot generate the regatta");
    // Each round opens the race and builds a new view, so the file read counts in the time.
    for (auto _ : state) {
        CRaceDoc race;
        race.OpenFile(r.racePath);
        CRaceView view(&race, *r.doc);
        view.OnInitialUpdate();
        view.OnActivateView();
        view.show();
        // Processing events lets the shown window lay out and paint inside the timed round.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenWindow3120)->Unit(benchmark::kMillisecond);

void BM_StoreFinishThroughDialog(benchmark::State& state)
{
    OneRace& r = Race();
    if (!r.doc) return state.SkipWithError("cannot generate the regatta");
    CRaceDoc race;
    race.OpenFile(r.racePath);
    CRaceView view(&race, *r.doc);
    view.OnInitialUpdate();
    view.show();
    QApplication::processEvents();
    RecordingPrompter quiet;
    ScopedPrompter scope(quiet);
    DialogScript::SetScripted(true);  // the finish dialog after the stored one is cancelled
    for (auto _ : state) {
        // Each round queues the state the next finish dialog takes; "26120" is the sail number of
        // the last boat of the last fleet.
        QueueState<FinishDialogState>([](FinishDialogState& s) {
            s.boat.id = "26120";
            s.status = "DNF";
        });
        view.Run(CRaceView::kBoatFinish);
        QApplication::processEvents();
    }
    state.counters["records"] = race.GetCount();
}
BENCHMARK(BM_StoreFinishThroughDialog)->Unit(benchmark::kMillisecond);

void BM_FindLastBoatInWindow(benchmark::State& state)
{
    OneRace& r = Race();
    if (!r.doc) return state.SkipWithError("cannot generate the regatta");
    CRaceDoc race;
    race.OpenFile(r.racePath);
    CRaceView view(&race, *r.doc);
    view.OnInitialUpdate();
    // The first field of the last record is the boat Find looks for.
    const std::string last = race.GetRecord(race.GetCount() - 1)->GetStr(0);
    DialogScript::SetScripted(true);
    for (auto _ : state) {
        // Moving back to the first record each round makes Find search the whole race again.
        view.Model().MoveTo(0);
        QueueState<FindDialogState>([last](FindDialogState& s) {
            s.pattern = last;
            s.continueSearch = false;
        });
        view.Run(CRaceView::kFind);
    }
    state.counters["found_at"] = view.Model().Position();
}
BENCHMARK(BM_FindLastBoatInWindow)->Unit(benchmark::kMillisecond);

}  // namespace
