#include "platform/qtdialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace dunko {
namespace {

// Whether the player accepted. The buttons are our own, since Qt's standard ones take their language and
// their icons from the desktop.
bool run(const QString& text, const QString& title, const char* accept, const char* reject = nullptr) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextInteractionFlags(Qt::NoTextInteraction); // selectable text brings an English menu
    box.setDefaultButton(box.addButton(accept, QMessageBox::YesRole));
    if (reject != nullptr) {
        box.addButton(reject, QMessageBox::NoRole);
    }
    box.exec();
    return box.clickedButton() == box.defaultButton();
}

} // namespace

void QtDialogs::showMessage(const QString& text, const QString& title) {
    run(text, title, "OK");
}

bool QtDialogs::askYesNo(const QString& text, const QString& title) {
    return run(text, title, "Ja", "Nej");
}

} // namespace dunko
