// Race entry speed on the generated regatta's first race (26 fleets x 120 boats, 3,120
// finishes): opening the race and its entry model, storing one finish through the
// finish dialog's checks, and finding the last boat.
#include "GeneratedRegatta.h"

#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "race/RaceEntryModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The regatta with one race, in a temporary folder removed at exit.
struct OneRace : GeneratedRegatta {
    OneRace() : GeneratedRegatta("regatta", GeneratedRegatta::OneRace())
    {
        if (doc) racePath = doc->RaceFilePath(1);
    }
    std::string racePath;
};

OneRace& Race()
{
    static OneRace race;
    return race;
}

// Answers the finish dialog with one boat id through the dialog's own checks, then ends
// the loop.
class OneFinish : public RaceDialogs {
public:
    std::string id;
    bool done = false;
    DialogEnd Finish(FinishDialogState& s, SRtable& ids) override
    {
        if (done) return DialogEnd::Cancel;
        done = true;
        s.boat.id = id;
        s.status = "DNF";
        return FinishOk(s, ids, nullptr);
    }
    bool Start(StartDialogState&) override { return false; }
    bool Change(ChangeDialogState&, SRtable&, const SRtable&) override { return false; }
    bool Checkin(CheckinDialogState&) override { return false; }
    bool Properties(RacePropertiesState&) override { return false; }
    bool Find(FindDialogState& s) override
    {
        s.pattern = id;
        s.continueSearch = false;
        return true;
    }
    int ChooseFleet(const std::string&) override { return 0; }
};

void ReadRows(RaceEntryModel& model)
{
    for (int r = 0; r < RaceEntryModel::kRows; ++r) benchmark::DoNotOptimize(model.Row(r));
    benchmark::DoNotOptimize(model.PosText());
}

void BM_OpenRaceEntry3120(benchmark::State& state)
{
    OneRace& r = Race();
    if (!r.doc) return state.SkipWithError("cannot generate the regatta");
    for (auto _ : state) {
        CRaceDoc race;
        race.OpenFile(r.racePath);
        RaceEntryModel model(race, *r.doc);
        model.BoatIds();
        model.Refresh();
        ReadRows(model);
        state.counters["records"] = race.GetCount();
    }
}
BENCHMARK(BM_OpenRaceEntry3120)->Unit(benchmark::kMillisecond);

void BM_StoreOneFinish(benchmark::State& state)
{
    OneRace& r = Race();
    if (!r.doc) return state.SkipWithError("cannot generate the regatta");
    CRaceDoc race;
    race.OpenFile(r.racePath);
    RaceEntryModel model(race, *r.doc);
    model.BoatIds();
    RecordingPrompter quiet;
    ScopedPrompter scope(quiet);
    OneFinish dialogs;
    dialogs.id = "26120";  // the last boat of the last fleet
    for (auto _ : state) {
        dialogs.done = false;
        model.BoatFinishLoop(dialogs);
        ReadRows(model);
    }
    state.counters["records"] = race.GetCount();
}
BENCHMARK(BM_StoreOneFinish)->Unit(benchmark::kMicrosecond);

void BM_FindLastBoat(benchmark::State& state)
{
    OneRace& r = Race();
    if (!r.doc) return state.SkipWithError("cannot generate the regatta");
    CRaceDoc race;
    race.OpenFile(r.racePath);
    RaceEntryModel model(race, *r.doc);
    OneFinish dialogs;
    dialogs.id = race.GetRecord(race.GetCount() - 1)->GetStr(0);
    for (auto _ : state) {
        model.MoveTo(0);
        model.Find(dialogs);
        ReadRows(model);
    }
    state.counters["found_at"] = model.Position();
}
BENCHMARK(BM_FindLastBoat)->Unit(benchmark::kMicrosecond);

}  // namespace
