#pragma once

#include "platform/clock.h"
#include "results/resultfile.h"

#include <QObject>

class QLabel;

namespace dunko {

class Dialogs;
class Form;
class NameBox;
class SortedListBox;

// What the result list needs to know of a game that ends.
struct EndedGame {
    bool counts; // whether the rules make a result of it
    int round;
    int cardsLeft;
    TimeOfDay start;
};

// The result list of the table window: the sorted list, the name box, the place message and the result file
// behind them.
class ResultList : public QObject {
public:
    // Takes over the window's List1, Text1, Label5 and Command6, and handles their clicks.
    ResultList(const Form& window, const Clock& clock, Dialogs& dialogs);

    void clear();
    // Selects the first line, the best result, when the list holds one.
    void selectFirstLine();
    // Adds a line for every stored result; a missing file is first begun with the seed record.
    void LoadTopList();
    // Records a game that counts and tells the player its place, or that it could not be stored. Any other
    // game only empties the place message.
    void RecordResult(const EndedGame& game);

private:
    void Command6_Click();
    void List1_Click();
    void Text1_Click();

    SortedListBox& List1;
    NameBox& Text1;
    QLabel& Label5;
    const Clock& clock_;
    Dialogs& dialogs_;
    const ResultFile file_{"toppfil.txt"};
};

} // namespace dunko
