#include "platform/qtdialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace dunko {
namespace {

int run(const QString& text, const QString& title, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void QtDialogs::showMessage(const QString& text, const QString& title) {
    run(text, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString& text, const QString& title) {
    return run(text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace dunko
