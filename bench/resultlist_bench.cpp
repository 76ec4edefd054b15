#include "platform/namebox.h"
#include "platform/qtdialogs.h"
#include "platform/sortedlistbox.h"
#include "platform/systemclock.h"
#include "resultlines.h"
#include "results/resultlist.h"
#include "table/game.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace dunko::bench {
namespace {

// The table window's result list with the real handlers, over a toppfil.txt of `count` records in a folder of
// its own.
class ResultListOnFile {
public:
    explicit ResultListOnFile(std::size_t count)
        : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        writeResultFile(resultFile(count));
        form_.resize(420, 300);
        list_->resize(420, 300);
        form_.show();
        QApplication::processEvents();
    }
    ~ResultListOnFile() { QDir::setCurrent(previous_); }

    ResultList& results() { return results_; }

private:
    // Every result line back into the five lines of its record, as the game writes them.
    static void writeResultFile(const ResultLines& lines) {
        std::string bytes;
        bytes.reserve(lines.size() * 60);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            for (const std::string_view field : {line.substr(0, 1), line.substr(2, 3), line.substr(5, 6),
                                                 line.substr(11, 10), line.substr(22, 30)}) {
                bytes.append(field).append("\r\n");
            }
        }
        QFile file(QStringLiteral("toppfil.txt"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QTemporaryDir folder_;
    QString previous_;
    QWidget form_;
    SortedListBox* list_ = new SortedListBox(&form_);
    NameBox* nameBox_ = new NameBox(&form_);
    QLabel* placeMessage_ = new QLabel(&form_);
    SystemClock clock_;
    QtDialogs dialogs_;
    ResultList results_{*list_, *nameBox_, *placeMessage_, clock_, dialogs_};
};

std::size_t recordCount(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// Start-up, "Hjälp" and "Rensa topplistan" after No: empty the list and read the whole file into it.
void LoadTopList(benchmark::State& state) {
    ResultListOnFile fixture(recordCount(state));
    for (auto _ : state) {
        fixture.results().clear();
        fixture.results().LoadTopList();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadTopList)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A game ended in its third round: the line into the list, the record appended and synced to disk, its place
// found and selected.
void RecordResult(benchmark::State& state) {
    ResultListOnFile fixture(recordCount(state));
    fixture.results().LoadTopList();
    GameState game;
    game.Round = 3;
    game.RowProgress = {0, 1, 1, 1, 1};
    for (auto _ : state) {
        fixture.results().RecordResult(game);
        QApplication::processEvents();
    }
}
BENCHMARK(RecordResult)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace dunko::bench
