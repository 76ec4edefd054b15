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
    for (int v = cardCount; v >= 1; --v) {
        const auto value = static_cast<CardValue>(v);
        auto* image = new ImageControl(v, this);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(v));
        image->setPicture(pictures.picture(value));
        place(image, cardPlace(value));
    }
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &HelpWindow::Command1_Click);
    setGeometry(QRect(QPoint(pixels(helpLeft), pixels(helpTop)), size()));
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
