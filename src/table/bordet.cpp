#include "table/bordet.h"

#include "cards/cardpictures.h"
#include "help/helpwindow.h"
#include "platform/dialogs.h"
#include "platform/imagecontrol.h"
#include "platform/namebox.h"
#include "platform/sortedlistbox.h"
#include "table/bordetcontrols.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace dunko {
namespace {

const QString title = QStringLiteral("Dunkospelet");

// "Omgång:" and the number with its leading blank, so two blanks stand before the digit.
QString roundCaption(int round) {
    return QStringLiteral("Omgång: ") + QLatin1Char(' ') + QString::number(round);
}

} // namespace

Bordet::Bordet(const TableServices& services)
    : Form(bordetForm, bordetControls)
    , services_(services)
    , game_(services.generator, services.clock)
    , Image1(services.pictures)
    , Label2(control<QLabel>("Label2"))
    , Label7(control<QLabel>("Label7"))
    , Command1(control<QPushButton>("Command1"))
    , Command4(control<QPushButton>("Command4"))
    , results_(*control<SortedListBox>("List1"), *control<NameBox>("Text1"), *control<QLabel>("Label5"),
               services.clock, services.dialogs) {
    setWindowIcon(Image1.icon());
    for (int p = 0; p <= cardCount; ++p) {
        Image2[p] = new ImageControl(p, this);
        Image2[p]->setObjectName(QStringLiteral("Image2(%1)").arg(p));
        place(Image2[p], imagePlace(static_cast<Position>(p)));
        connect(Image2[p], &ImageControl::clicked, this,
                [this](int index) { image2_click(static_cast<Position>(index)); });
    }
    connect(Command1, &QPushButton::clicked, this, &Bordet::Command1_Click);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &Bordet::Command2_Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &Bordet::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Bordet::Command4_Click);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &Bordet::Command5_Click);
    results_.connectHandlers(*control<QPushButton>("Command6"), this);
    Command1->setFocus();

    QRect client = rect();
    client.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    setGeometry(client);
}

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
    image2_click(0);
}

void Bordet::image2_click(Position Index) {
    if (game_.click(Index)) {
        showLayout();
        Command4->show();
    }
    Label7->setText(QString::number(game_.cardsLeft()));
    if (game_.isComplete()) {
        services_.dialogs.showMessage(QStringLiteral("Bra gjort! Patiensen avklarad!"), title);
        results_.RecordResult(game_.state());
        NewGame();
    }
}

void Bordet::Command1_Click() {
    image2_click(0);
    game_.nextRound();
    if (game_.state().Round > 2) {
        Command1->hide();
    }
    Command4->hide();
    Label2->setText(roundCaption(game_.state().Round));
    showLayout();
    image2_click(0);
}

void Bordet::Command2_Click() {
    results_.RecordResult(game_.state());
    NewGame();
}

void Bordet::Command3_Click() {
    results_.RecordResult(game_.state());
    ended_ = true;
    if (help_) {
        help_->hide();
    }
    hide();
    QCoreApplication::exit(0);
}

void Bordet::Command4_Click() {
    Command4->hide();
    game_.undo();
    showLayout();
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
    if (!ended_) {
        Command3_Click();
    }
    event->accept();
}

void Bordet::showLayout() {
    // Every position takes the store's own picture of its card: nothing is drawn or copied.
    for (int p = 1; p <= cardCount; ++p) {
        Image2[p]->setPicture(Image1.picture(game_.state().TableCard[p]));
    }
}

} // namespace dunko
