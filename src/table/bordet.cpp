/*
 * Turns clicks in the table window into calls on game_ and brings the pictures, labels and buttons
 * into line with the state they leave. A click on a card moves it in the game first, then its
 * picture. After a deal, a redeal or an undo, image2_click(0) evaluates the rows and refreshes the
 * count without moving a card. An ended game goes to results_ before the next deal overwrites its
 * state.
 */
#include "table/bordet.h"

#include "cards/cardpictures.h"
#include "help/helpwindow.h"
#include "platform/dialogs.h"
#include "platform/imagecontrol.h"
#include "table/bordetcontrols.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace dunko {
namespace {

// "Omgång:" and the number with its leading blank, so two blanks stand before the digit.
QString roundCaption(int round) {
    return QStringLiteral("Omgång: ") + QLatin1Char(' ') + QString::number(round);
}

} // namespace

Bordet::Bordet(const TableServices& services)
    : Form(bordetForm, bordetControls)
    , dialogs_(services.dialogs)
    , game_(services.generator, services.clock)
    , Image1(services.pictures)
    , Label2(control<QLabel>("Label2"))
    , Label7(control<QLabel>("Label7"))
    , Command1(control<QPushButton>("Command1"))
    , Command4(control<QPushButton>("Command4"))
    , results_(*this, services.clock, services.dialogs) {
    setWindowIcon(Image1.icon());
    Image2[0] = control<ImageControl>("Image2(0)");
    for (Position p = 1; p <= cardCount; ++p) {
        Image2[p] = addImage("Image2", p, imagePlace(p));
        connect(Image2[p], &ImageControl::clicked, this,
                [this](int index) { image2_click(static_cast<Position>(index)); });
    }
    connect(Command1, &QPushButton::clicked, this, &Bordet::Command1_Click);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &Bordet::Command2_Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &Bordet::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Bordet::Command4_Click);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &Bordet::Command5_Click);
    Command1->setFocus();
}

// Defined here because the unique_ptr needs the complete HelpWindow to delete it, and the header
// only declares that class.
Bordet::~Bordet() = default;

void Bordet::Form_Load() {
    results_.clear();
    results_.LoadTopList();
    results_.selectFirstLine();
    NewGame();
}

void Bordet::NewGame() {
    game_.deal();
    Command1->show();
    Command4->hide();
    Label2->setText(roundCaption(game_.state().Round));
    Image2[0]->hide();
    showLayout();
    // deal() merely sets each row's progress to 1; this evaluates the shuffled rows and shows the
    // count, 48 if no row starts with a 2.
    image2_click(0);
}

void Bordet::image2_click(Position Index) {
    if (game_.click(Index)) {
        movePicture(Index, game_.state().UndoTo);
        Command4->show();
    }
    Label7->setText(QString::number(game_.cardsLeft()));
    if (game_.isComplete()) {
        dialogs_.showMessage(QStringLiteral("Bra gjort! Patiensen avklarad!"), windowTitle());
        // endedGame() reads the current state, so this has to come before NewGame() deals over it.
        results_.RecordResult(endedGame());
        NewGame();
    }
}

void Bordet::Command1_Click() {
    // nextRound() gathers cards by the rows' progress, which must fit the present layout.
    image2_click(0);
    game_.nextRound();
    if (isLastRound(game_.state().Round)) {
        Command1->hide();
    }
    // The redeal may have replaced the cards of the remembered move, so that move can't be taken
    // back any more.
    Command4->hide();
    Label2->setText(roundCaption(game_.state().Round));
    showLayout();
    // The progress still describes the layout before the redeal until this evaluates it again.
    image2_click(0);
}

void Bordet::Command2_Click() {
    results_.RecordResult(endedGame());
    NewGame();
}

void Bordet::Command3_Click() {
    results_.RecordResult(endedGame());
    // Null until Command5_Click() has opened the help for the first time.
    if (help_) {
        help_->hide();
    }
    hide();
    // Clicks that already wait in the queue are still delivered; a disabled window's controls take none.
    setEnabled(false);
    QCoreApplication::exit(0);
}

void Bordet::Command4_Click() {
    // Only one move is remembered, so the button stays away until another card moves.
    Command4->hide();
    game_.undo();
    // undo() leaves UndoTo and UndoFrom as they were, so they still tell the way back for the
    // picture.
    movePicture(game_.state().UndoTo, game_.state().UndoFrom);
    image2_click(0);
}

void Bordet::Command5_Click() {
    hide();
    if (!help_) {
        help_ = std::make_unique<HelpWindow>(Image1, *this);
    }
    help_->show();
    results_.clear();
    results_.LoadTopList();
}

void Bordet::closeEvent(QCloseEvent* event) {
    // A disabled button ignores click(), so a close after Command3_Click() has disabled the window
    // records no second result.
    control<QPushButton>("Command3")->click();
    event->accept();
}

// A game left in round 2 with an incomplete row gets counts = false; four complete rows give
// cardsLeft 52 - 52 = 0.
EndedGame Bordet::endedGame() const {
    const GameState& state = game_.state();
    return {.counts = gameCounts(state.RowProgress, state.Round),
            .round = state.Round,
            .cardsLeft = game_.cardsLeft(),
            .start = {state.StartMinute, state.StartSecond}};
}

void Bordet::showLayout() {
    // Every position takes the store's own picture of its card: nothing is drawn or copied.
    for (int p = 1; p <= cardCount; ++p) {
        Image2[p]->setPicture(Image1.picture(game_.state().TableCard[p]));
    }
}

void Bordet::movePicture(Position from, Position to) {
    // The card's picture must be passed on before the empty picture of Image2[0] replaces it.
    Image2[to]->setPicture(Image2[from]->picture());
    Image2[from]->setPicture(Image2[0]->picture());
}

} // namespace dunko
