#include "help/helpwindow.h"

#include "cards/cardpictures.h"
#include "help/helpcontrols.h"
#include "platform/imagecontrol.h"

#include <QCloseEvent>
#include <QPushButton>

namespace dunko {

HelpWindow::HelpWindow(const CardPictures& pictures, QWidget& table)
    : Form(helpForm, helpControls)
    , table_(table) {
    // Made from the clubs back to the hearts, so that each ace lies beneath its left neighbour.
    for (CardValue v = cardCount; v >= 1; --v) {
        addImage("Image1", v, cardPlace(v))->setPicture(pictures.picture(v));
    }
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &HelpWindow::Command1_Click);
}

void HelpWindow::Command1_Click() {
    hide();
    table_.show();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Command1_Click();
}

} // namespace dunko
