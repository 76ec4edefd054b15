#pragma once

#include "results/resultfile.h"

class QLabel;
class QObject;
class QPushButton;

namespace dunko {

class Clock;
class Dialogs;
class NameBox;
class SortedListBox;
struct GameState;

// The result list of the table window: the sorted list, the name box, the place message and the result file
// behind them. The game's state is only read here.
class ResultList {
public:
    ResultList(SortedListBox& list, NameBox& nameBox, QLabel& placeMessage, const Clock& clock,
               Dialogs& dialogs);

    // Runs List1_Click, Text1_Click and Command6_Click on the clicks of their controls.
    void connectHandlers(QPushButton& clearButton, QObject* context);

    void clear();
    // Selects the first line, the best result, when the list holds one.
    void selectFirstLine();
    // Adds a line for every stored result; a missing file is first begun with the seed record.
    void LoadTopList();
    // Records a complete game or one in its third round, and tells the player its place.
    void RecordResult(const GameState& game);

    void Command6_Click();
    void List1_Click();
    void Text1_Click();

private:
    SortedListBox& List1;
    NameBox& Text1;
    QLabel& Label5;
    const Clock& clock_;
    Dialogs& dialogs_;
    const ResultFile file_{"toppfil.txt"};
};

} // namespace dunko
