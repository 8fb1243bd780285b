// The event property sheet's speed on the generated regatta (26 fleets x 120 boats),
// offscreen: opening the sheet (construct, load every page, show) and "Update Tabs".
#include "RegattaGenerator.h"

#include "event/CWendaxDoc.h"
#include "event/OptionsPage.h"
#include "setup/classProperties.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

struct Regatta {
    Regatta()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "wendax-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) folder = tmpl;
        RegattaSpec spec = RegattaGenerator::Regatta();
        spec.races = 1;
        const std::string evt = RegattaGenerator::Write(folder, "regatta", spec);
        event = std::make_unique<CWendaxDoc>();
        if (evt.empty() || !event->ReadFile(evt)) event.reset();
    }
    ~Regatta()
    {
        event.reset();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    std::string folder;
    std::unique_ptr<CWendaxDoc> event;
};

Regatta& Event()
{
    static Regatta regatta;
    return regatta;
}

void BM_OpenEventSheet(benchmark::State& state)
{
    Regatta& r = Event();
    if (!r.event) return state.SkipWithError("cannot generate the regatta");
    for (auto _ : state) {
        classProperties sheet(0, false, r.event->optionFlags);
        sheet.LoadPages(*r.event);
        sheet.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenEventSheet)->Unit(benchmark::kMillisecond);

void BM_UpdateTabs(benchmark::State& state)
{
    Regatta& r = Event();
    if (!r.event) return state.SkipWithError("cannot generate the regatta");
    classProperties sheet(0, false, r.event->optionFlags);
    sheet.LoadPages(*r.event);
    sheet.show();
    QApplication::processEvents();
    bool on = false;
    for (auto _ : state) {
        // Every round switches all the Control Types boxes, so the page set changes.
        on = !on;
        sheet.Edit<OptionsPage::State>(SheetPageId::Options, [on](OptionsPage::State& s) {
            for (int pos = 17; pos <= 22; ++pos) OptionsPage::Set(s, pos, {on, false});
        });
        sheet.UpdateTabs();
        QApplication::processEvents();
    }
    state.counters["pages"] = static_cast<double>(sheet.Shown().size());
}
BENCHMARK(BM_UpdateTabs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
