#pragma once

#include "platform/form.h"
#include "results/resultlist.h"
#include "table/game.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace dunko {

class CardPictures;
class Clock;
class Dialogs;
class Generator;
class HelpWindow;
class ImageControl;

// What the table window takes from outside, so that tests can put their own clock, generator and answers in.
struct TableServices {
    Generator& generator;
    const Clock& clock;
    Dialogs& dialogs;
    const CardPictures& pictures;
};

// The card table window: the game's main window and the point where the program starts.
class Bordet : public Form {
    Q_OBJECT

public:
    explicit Bordet(const TableServices& services);
    ~Bordet() override;

    // Runs once, after the window is made and before it is first shown.
    void Form_Load();

protected:
    // Closing by the window manager does what "Avsluta" does, so that no third-round result is lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void NewGame();
    void image2_click(Position Index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    EndedGame endedGame() const;
    void showLayout();
    void movePicture(Position from, Position to);

    Dialogs& dialogs_;
    Game game_;
    const CardPictures& Image1;
    QLabel* Label2;
    QLabel* Label7;
    QPushButton* Command1;
    QPushButton* Command4;
    std::array<ImageControl*, cardCount + 1> Image2{};
    ResultList results_;
    std::unique_ptr<HelpWindow> help_;
};

} // namespace dunko
