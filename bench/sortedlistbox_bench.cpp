#include "memoryuse.h"
#include "platform/sortedlistbox.h"
#include "resultlines.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace dunko::bench {
namespace {

constexpr unsigned newResultsSeed = 2;
// Few enough that the list keeps about its size while they go in.
constexpr int recordings = 200;

std::unique_ptr<SortedListBox> shownBox() {
    auto box = std::make_unique<SortedListBox>();
    box->resize(420, 300);
    box->show();
    QApplication::processEvents();
    return box;
}

void loadResultFile(SortedListBox& box, const ResultLines& file) {
    box.addLines([&file](const SortedLines::LineSink& sink) { file.feed(sink); });
    // The view lays out and paints the new rows only when the event loop runs again.
    QApplication::processEvents();
}

std::size_t lineCount(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void reportPerLine(benchmark::State& state, std::size_t peakBytes, std::size_t lines) {
    state.counters["peak_bytes_per_line"] = static_cast<double>(peakBytes) / static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}

// Loading the whole result file into an empty box, as the start-up does.
void SortedListBoxAddLines(benchmark::State& state) {
    const ResultLines& file = resultFile(lineCount(state));
    std::size_t peakBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto box = shownBox();
        const MemoryUse memory;
        state.ResumeTiming();
        loadResultFile(*box, file);
        state.PauseTiming();
        peakBytes = std::max(peakBytes, memory.peakGrowthBytes());
        box.reset();
        state.ResumeTiming();
    }
    reportPerLine(state, peakBytes, file.size());
}
BENCHMARK(SortedListBoxAddLines)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Recording one game into a box that holds the file: add the line, find its place, select it.
void SortedListBoxRecordResult(benchmark::State& state) {
    const ResultLines newResults(recordings, newResultsSeed);
    auto box = shownBox();
    loadResultFile(*box, resultFile(lineCount(state)));
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string_view line = newResults[next++ % newResults.size()];
        box->addLine(line);
        box->select(box->firstIndexOf(line).value());
        QApplication::processEvents();
    }
}
BENCHMARK(SortedListBoxRecordResult)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(recordings)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The data structure alone: its arena and index capacities are what a line costs, spare room included.
void SortedLinesAddAll(benchmark::State& state) {
    const ResultLines& file = resultFile(lineCount(state));
    std::size_t capacityBytes = 0;
    std::optional<SortedLines> lines;
    for (auto _ : state) {
        state.PauseTiming();
        lines.emplace();
        state.ResumeTiming();
        lines->addAll([&file](const SortedLines::LineSink& sink) { file.feed(sink); });
        state.PauseTiming();
        capacityBytes = lines->capacityBytes();
        lines.reset();
        state.ResumeTiming();
    }
    state.counters["capacity_bytes_per_line"] =
        static_cast<double>(capacityBytes) / static_cast<double>(file.size());
}
BENCHMARK(SortedLinesAddAll)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace dunko::bench
