// Saves what an X window shows as a PNG file.
// Usage: grabwindow <window id> <file.png>   (the id in decimal or 0x hex, as xdotool and xwininfo give it)
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <iostream>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: grabwindow <window id> <file.png>\n";
        return 2;
    }
    bool isNumber = false;
    const WId window = QString::fromLocal8Bit(argv[1]).toULongLong(&isNumber, 0);
    if (!isNumber) {
        std::cerr << "grabwindow: not a window id: " << argv[1] << '\n';
        return 2;
    }
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "grabwindow: cannot grab window " << argv[1] << " into " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
