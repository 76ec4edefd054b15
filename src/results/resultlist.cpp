/*
 * Ties the list, the name box and the message label to the result file. A game that counts goes
 * into the list first and then to the file, so it shows even when it cannot be saved. File
 * operations run through attempt, which reports a std::system_error and lets the caller carry on.
 * A click on a line copies its name into the name box, and a click on the box empties it.
 */
#include "results/resultlist.h"

#include "platform/codepage1252.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "results/namebox.h"
#include "results/sortedlistbox.h"

#include <QLabel>
#include <QPushButton>
#include <iostream>
#include <system_error>

namespace dunko {
namespace {

// Whether the operation succeeded. The game goes on either way; the reason for a failure goes to standard
// error.
template <typename FileOperation>
bool attempt(FileOperation operation) {
    try {
        operation();
        return true;
    } catch (const std::system_error& failure) {
        std::cerr << "dunkospelet: " << failure.what() << '\n';
        return false;
    }
}

} // namespace

ResultList::ResultList(const Form& window, const Clock& clock, Dialogs& dialogs)
    : List1(*window.control<SortedListBox>("List1"))
    , Text1(*window.control<NameBox>("Text1"))
    , Label5(*window.control<QLabel>("Label5"))
    , clock_(clock)
    , dialogs_(dialogs) {
    connect(&List1, &SortedListBox::lineClicked, this, &ResultList::List1_Click);
    connect(&Text1, &NameBox::clicked, this, &ResultList::Text1_Click);
    connect(window.control<QPushButton>("Command6"), &QPushButton::clicked, this,
            &ResultList::Command6_Click);
}

void ResultList::clear() {
    List1.lines().clear();
}

void ResultList::selectFirstLine() {
    if (List1.lines().rowCount() > 0) {
        List1.select(0);
    }
}

void ResultList::LoadTopList() {
    std::vector<ResultLine> stored;
    attempt([&] { file_.load(clock_.todayText(), stored); });
    // stored is declared outside the attempt, so the lines read before a failure are still shown.
    List1.lines().addAll(std::move(stored));
}

void ResultList::RecordResult(const EndedGame& game) {
    if (!game.counts) {
        Label5.clear();
        return;
    }
    const ResultRecord record = finishedGameRecord(game.round, game.cardsLeft, game.start, clock_.timeOfDay(),
                                                   clock_.todayText(), cp1252::encode(Text1.text()));
    List1.lines().add(record.line());
    const bool stored = attempt([&] { file_.append(record); });
    // The place is looked up by the line's text, so among equal lines the first one counts; index
    // 0 is place 1.
    if (const auto index = List1.lines().firstIndexOf(record.line())) {
        List1.select(0);
        List1.select(*index);
        Label5.setText(stored ? QStringLiteral("Du kom in på plats nr: %1").arg(*index + 1)
                              : QStringLiteral("Resultatet kunde inte sparas"));
    }
}

void ResultList::Command6_Click() {
    if (dialogs_.askYesNo(QStringLiteral("Vill du verkligen rensa topplistan?"),
                          QStringLiteral("Dunkospelet"))) {
        Label5.clear();
        // A file that cannot be deleted stays, and the list shows it again.
        attempt([&] { file_.remove(); });
    }
    // Runs after either answer. Loading only adds lines, so the old ones must go first; after a
    // successful removal it also begins a new file with the seed record.
    clear();
    LoadTopList();
}

void ResultList::List1_Click() {
    const int index = List1.selectedIndex();
    if (index < 0) {
        return;
    }
    Text1.setText(cp1252::decode(nameOfLine(List1.lines().line(index).text())));
}

void ResultList::Text1_Click() {
    Text1.setText(QString());
}

} // namespace dunko
