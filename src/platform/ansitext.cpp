/*
 * Converts text byte by byte through the cp1252 functions, so both directions share one mapping.
 */
#include "platform/ansitext.h"

#include "platform/codepage1252.h"

#include <QList>

namespace dunko {

QString fromAnsi(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        text.append(QChar(static_cast<char16_t>(cp1252::toCodePoint(static_cast<unsigned char>(byte)))));
    }
    return text;
}

std::string toAnsi(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Going through UTF-32 makes a surrogate pair one code point, so an emoji yields a single "?"
    // rather than two.
    for (const char32_t codePoint : text.toUcs4()) {
        const auto byte = cp1252::fromCodePoint(codePoint);
        bytes.push_back(static_cast<char>(byte.value_or('?')));
    }
    return bytes;
}

} // namespace dunko
