#include "cards/cardpictures.h"
#include "platform/generator.h"
#include "platform/qtdialogs.h"
#include "platform/systemclock.h"
#include "table/bordet.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(DUNKO_APP_ID);
    // The table hides itself while the help window is up; only "Avsluta" ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const dunko::CardPictures pictures;
    QApplication::setWindowIcon(pictures.icon());
    dunko::SystemGenerator generator;
    const dunko::SystemClock clock;
    dunko::QtDialogs dialogs;

    dunko::Bordet bordet({generator, clock, dialogs, pictures});
    bordet.Form_Load();
    bordet.show();
    return QApplication::exec();
}
