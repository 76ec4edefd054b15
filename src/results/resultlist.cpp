#include "results/resultlist.h"

#include "platform/ansitext.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/namebox.h"
#include "platform/sortedlistbox.h"
#include "results/resultrecord.h"
#include "table/game.h"

#include <QLabel>
#include <QPushButton>
#include <iostream>

namespace dunko {
namespace {

void report(const std::optional<std::string>& failure) {
    if (failure) {
        std::cerr << "dunkospelet: " << *failure << '\n';
    }
}

} // namespace

ResultList::ResultList(SortedListBox& list, NameBox& nameBox, QLabel& placeMessage, const Clock& clock,
                       Dialogs& dialogs)
    : List1(list)
    , Text1(nameBox)
    , Label5(placeMessage)
    , clock_(clock)
    , dialogs_(dialogs) {}

void ResultList::connectHandlers(QPushButton& clearButton, QObject* context) {
    QObject::connect(&List1, &SortedListBox::click, context, [this] { List1_Click(); });
    QObject::connect(&Text1, &NameBox::click, context, [this] { Text1_Click(); });
    QObject::connect(&clearButton, &QPushButton::clicked, context, [this] { Command6_Click(); });
}

void ResultList::clear() {
    List1.clear();
}

void ResultList::selectFirstLine() {
    if (List1.count() > 0) {
        List1.select(0);
    }
}

void ResultList::LoadTopList() {
    LoadOutcome outcome;
    List1.addLines([&](const SortedLines::LineSink& add) {
        outcome = file_.load(clock_.todayText(), [&](const ResultRecord& record) { add(record.line()); });
    });
    report(outcome.fault);
}

void ResultList::RecordResult(const GameState& game) {
    const int progress = progressSum(game.RowProgress);
    if (!gameCounts(progress, game.Round)) {
        Label5.setText(QString());
        return;
    }
    const ResultRecord record =
        finishedGameRecord(game.Round, cardCount - progress, {game.StartMinute, game.StartSecond},
                           clock_.timeOfDay(), clock_.todayText(), toAnsi(Text1.text()));
    const std::string line = record.line();
    List1.addLine(line);
    // A result that cannot be stored stays in the list for this run; the reason goes to standard error.
    report(file_.append(record));
    if (const auto place = List1.firstIndexOf(line)) {
        List1.select(0);
        List1.select(*place);
        Label5.setText(QStringLiteral("Du kom in på plats nr: ") + QString::number(*place + 1));
    }
}

void ResultList::Command6_Click() {
    if (dialogs_.askYesNo(QStringLiteral("Vill du verkligen rensa topplistan?"),
                          QStringLiteral("Dunkospelet"))) {
        Label5.setText(QString());
        // A file that cannot be deleted stays, and the list shows it again.
        report(file_.remove());
    }
    List1.clear();
    LoadTopList();
}

void ResultList::List1_Click() {
    const int index = List1.selectedIndex();
    if (index < 0) {
        return;
    }
    Text1.setText(fromAnsi(nameOfLine(List1.ansiLine(index))));
}

void ResultList::Text1_Click() {
    Text1.setText(QString());
}

} // namespace dunko
