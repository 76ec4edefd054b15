// Plays a game into its third round and presses "Avsluta", as a process of its own, so a test can see what
// the end of the program leaves behind.
#include "cards/cardpictures.h"
#include "platform/form.h"
#include "support/fakeclock.h"
#include "support/fakedialogs.h"
#include "support/scriptedgenerator.h"
#include "table/bordet.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const dunko::CardPictures pictures;
    dunko::testing::ScriptedGenerator generator;
    const dunko::testing::FakeClock clock;
    dunko::testing::FakeDialogs dialogs;
    dunko::Bordet bordet({generator, clock, dialogs, pictures});
    bordet.Form_Load();
    bordet.show();
    QTimer::singleShot(0, &bordet, [&bordet] {
        bordet.control<QPushButton>("Command1")->click();
        bordet.control<QPushButton>("Command1")->click();
        bordet.control<QPushButton>("Command3")->click();
        // Nothing may run once the program has ended.
        QTimer::singleShot(0, [] {
            QFile marker(QStringLiteral("after-quit"));
            marker.open(QIODevice::WriteOnly);
        });
    });
    return QApplication::exec();
}
