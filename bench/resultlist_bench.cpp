#include "memoryuse.h"
#include "platform/codepage1252.h"
#include "platform/qtdialogs.h"
#include "platform/systemclock.h"
#include "results/resultlist.h"
#include "storedresults.h"
#include "table/bordetcontrols.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace dunko::bench {
namespace {

// The table window's controls with the real handlers of the result list.
struct ResultWindow {
    void startUp() {
        results.LoadTopList();
        results.selectFirstLine();
        form.show();
        QApplication::processEvents();
    }

    Form form{bordetForm, bordetControls};
    SystemClock clock;
    QtDialogs dialogs;
    ResultList results{form, clock, dialogs};
};

// Times `fill` on a fresh window each time, and reports the peak of resident memory that it adds.
template <typename Window, typename Fill>
void measureFilling(benchmark::State& state, Fill fill) {
    std::size_t peakBytes = 0;
    std::optional<Window> window;
    for (auto _ : state) {
        state.PauseTiming();
        window.emplace();
        const MemoryUse memory;
        state.ResumeTiming();
        fill(*window);
        peakBytes = std::max(peakBytes, memory.peakGrowthBytes());
    }
    state.counters["bytes_per_result"] = static_cast<double>(peakBytes) / static_cast<double>(state.range(0));
}

// From the file on disk until the window is painted.
void LoadTopList(benchmark::State& state) {
    storeResults(state.range(0));
    measureFilling<ResultWindow>(state, [](ResultWindow& window) { window.startUp(); });
}

// The yardstick for LoadTopList: the same lines through sort(1), on as many cores as it likes.
void SortCommand(benchmark::State& state) {
    {
        std::ofstream file("lines.txt", std::ios::binary);
        std::ranges::copy(storeResults(state.range(0)), std::ostream_iterator<std::string>(file, "\n"));
    }
    for (auto _ : state) {
        if (std::system("LC_ALL=C sort lines.txt >/dev/null") != 0) {
            state.SkipWithError("sort failed");
        }
    }
}

// Qt's ready-made list at its best: lines that are already read, converted and sorted, added at once.
void PresortedListWidget(benchmark::State& state) {
    std::vector<std::string> lines = storeResults(state.range(0));
    std::ranges::sort(lines);
    QStringList texts;
    std::ranges::transform(lines, std::back_inserter(texts), cp1252::decode);
    measureFilling<QListWidget>(state, [&texts](QListWidget& list) {
        list.setUniformItemSizes(true);
        list.addItems(texts);
        list.setCurrentRow(0);
        list.show();
        QApplication::processEvents();
    });
}

// The line into the list, the record appended and synced to disk, its place found, selected and painted.
void RecordResult(benchmark::State& state) {
    storeResults(state.range(0));
    ResultWindow window;
    window.startUp();
    for (auto _ : state) {
        window.results.RecordResult({.counts = true, .round = 2, .cardsLeft = 0, .start = {0, 0}});
        QApplication::processEvents();
    }
}

void fileSizes(benchmark::internal::Benchmark* run) {
    run->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(LoadTopList)->Apply(fileSizes)->Iterations(10);
BENCHMARK(SortCommand)->Apply(fileSizes)->Iterations(10);
BENCHMARK(PresortedListWidget)->Apply(fileSizes)->Iterations(10);
BENCHMARK(RecordResult)->Apply(fileSizes)->Iterations(50);

} // namespace
} // namespace dunko::bench
