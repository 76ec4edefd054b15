#include "platform/qtdialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace dunko {
namespace {

int run(const QString& text, const QString& title, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    // The game speaks Swedish whatever translations the system has installed.
    for (const auto& [button, caption] :
         {std::pair{QMessageBox::Yes, "Ja"}, std::pair{QMessageBox::No, "Nej"}}) {
        if (QAbstractButton* shown = box.button(button)) {
            shown->setText(QString::fromLatin1(caption));
        }
    }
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
