#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Lets test failures show Qt's strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (const QString& text : list) {
        *out << "\n  \"" << text.toStdString() << '"';
    }
    *out << '}';
}
