// The event property sheet's speed on the generated regatta (26 fleets x 120 boats),
// offscreen: opening the sheet (construct, load every page, show) and "Update Tabs".
#include "GeneratedRegatta.h"

#include "event/CWendaxDoc.h"
#include "event/OptionsPage.h"
#include "setup/classProperties.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

GeneratedRegatta& Event()
{
    static GeneratedRegatta regatta("regatta", GeneratedRegatta::OneRace());
    return regatta;
}

void BM_OpenEventSheet(benchmark::State& state)
{
    GeneratedRegatta& r = Event();
    if (!r.doc) return state.SkipWithError("cannot generate the regatta");
    for (auto _ : state) {
        classProperties sheet(0, false, r.doc->optionFlags);
        sheet.LoadPages(*r.doc);
        sheet.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenEventSheet)->Unit(benchmark::kMillisecond);

void BM_UpdateTabs(benchmark::State& state)
{
    GeneratedRegatta& r = Event();
    if (!r.doc) return state.SkipWithError("cannot generate the regatta");
    classProperties sheet(0, false, r.doc->optionFlags);
    sheet.LoadPages(*r.doc);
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
