/*
 * Maps between Unicode text and single bytes with one table for 0x80 to 0x9f, read forwards by
 * decode and searched backwards by fromCodePoint. Because both use the same table, a change to an
 * entry keeps the two directions inverse as long as no value occurs twice.
 */
#include "platform/codepage1252.h"

#include <QList>
#include <algorithm>
#include <array>

namespace dunko::cp1252 {
namespace {

// Bytes 0x80 to 0x9f; every other byte is the Latin-1 character of the same number.
constexpr std::array<char16_t, 32> upperControlBlock = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

} // namespace

std::optional<unsigned char> fromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xa0 && codePoint <= 0xff)) {
        return static_cast<unsigned char>(codePoint);
    }
    // The position found gives the byte: 0x20ac is entry 0 and becomes 0x80, 0x0178 is entry 31
    // and becomes 0x9f. Code point 0x80 itself is not in the table, so it has no byte.
    const auto found = std::find(upperControlBlock.begin(), upperControlBlock.end(), codePoint);
    if (found == upperControlBlock.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(0x80 + (found - upperControlBlock.begin()));
}

std::string encode(const QString& text) {
    std::string bytes;
    for (const char32_t codePoint : text.toUcs4()) {
        bytes.push_back(static_cast<char>(fromCodePoint(codePoint).value_or('?')));
    }
    return bytes;
}

QString decode(std::string_view bytes) {
    QString text;
    text.reserve(std::ssize(bytes));
    for (const unsigned char byte : bytes) {
        text.append(QChar(byte >= 0x80 && byte < 0xa0 ? upperControlBlock[byte - 0x80] : char16_t{byte}));
    }
    return text;
}

} // namespace dunko::cp1252
