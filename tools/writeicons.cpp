// Writes the program's icon as PNG files for the desktop's icon theme.
// Usage: writeicons <size> <file.png> [<size> <file.png> ...]
#include "cards/cardface.h"

#include <QString>
#include <iostream>
#include <string_view>

int main(int argc, char* argv[]) {
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: writeicons <size> <file.png> [<size> <file.png> ...]\n";
        return 2;
    }
    for (int i = 1; i < argc; i += 2) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::cerr << "writeicons: not a size: " << argv[i] << '\n';
            return 2;
        }
        if (!dunko::drawIcon(size).save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::cerr << "writeicons: cannot write " << argv[i + 1] << '\n';
            return 1;
        }
    }
    return 0;
}
