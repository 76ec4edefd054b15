/*
 * Times a sorting QListWidget at two jobs: being filled from empty, and taking one more line into
 * a loaded list, where it is then found and selected. Both start from shownSortedListWidget and
 * read the shared lines of resultFile. The event loop runs inside the timed part, so layout and
 * painting of the new rows count as well. The filling also reports the peak growth of resident
 * memory per line.
 */
#include "memoryuse.h"
#include "platform/ansitext.h"
#include "resultlines.h"

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

// The straightforward list box that SortedListBox replaces: a sorting QListWidget with one item a line,
// filled line by line, and the new line found by walking the list from the top.
namespace dunko::bench {
namespace {

// Differs from the seed of the result file; with the same one, the new lines would repeat the
// first lines already in the list.
constexpr unsigned newResultsSeed = 2;
// Few, as each one lays out the whole list again, measuring every row.
constexpr int recordings = 20;

std::unique_ptr<QListWidget> shownSortedListWidget() {
    auto list = std::make_unique<QListWidget>();
    list->setSortingEnabled(true);
    list->resize(420, 300);
    list->show();
    QApplication::processEvents();
    return list;
}

void loadResultFile(QListWidget& list, const ResultLines& file) {
    for (std::size_t i = 0; i < file.size(); ++i) {
        list.addItem(fromAnsi(file[i]));
    }
    QApplication::processEvents();
}

std::size_t lineCount(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void ListWidgetAddItems(benchmark::State& state) {
    const ResultLines& file = resultFile(lineCount(state));
    std::size_t peakBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = shownSortedListWidget();
        // Measured from here, after the empty list is shown, so that the widget's own memory is
        // not charged to the lines.
        const MemoryUse memory;
        state.ResumeTiming();
        loadResultFile(*list, file);
        state.PauseTiming();
        peakBytes = std::max(peakBytes, memory.peakGrowthBytes());
        // Freeing the items happens while the clock stands still, or it would count as loading.
        list.reset();
        state.ResumeTiming();
    }
    state.counters["peak_bytes_per_line"] = static_cast<double>(peakBytes) / static_cast<double>(file.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(ListWidgetAddItems)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void ListWidgetRecordResult(benchmark::State& state) {
    const ResultLines newResults(recordings, newResultsSeed);
    auto list = shownSortedListWidget();
    loadResultFile(*list, resultFile(lineCount(state)));
    std::size_t next = 0;
    for (auto _ : state) {
        // There are as many iterations as new lines, 20, so each line goes in once and the modulo
        // only keeps the index in range.
        const QString line = fromAnsi(newResults[next++ % newResults.size()]);
        list->addItem(line);
        // Sorting decides the row of the new item, so it is looked up by its text; of several
        // equal lines the topmost is selected.
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text() == line) {
                list->setCurrentRow(row);
                break;
            }
        }
        QApplication::processEvents();
    }
}
BENCHMARK(ListWidgetRecordResult)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(recordings)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
} // namespace dunko::bench
