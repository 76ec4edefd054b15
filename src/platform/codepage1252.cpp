#include "platform/codepage1252.h"

#include <algorithm>
#include <array>

namespace dunko::cp1252 {
namespace {

// Bytes 0x80 to 0x9f; every other byte is the Latin-1 character of the same number.
constexpr std::array<char32_t, 32> upperControlBlock = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0);
}

} // namespace

char32_t toCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte < 0xa0 ? upperControlBlock[byte - 0x80] : char32_t{byte};
}

std::optional<unsigned char> fromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xa0 && codePoint <= 0xff)) {
        return static_cast<unsigned char>(codePoint);
    }
    const auto found = std::find(upperControlBlock.begin(), upperControlBlock.end(), codePoint);
    if (found == upperControlBlock.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(0x80 + (found - upperControlBlock.begin()));
}

bool isNameCharacter(char32_t codePoint) {
    return !isControl(codePoint) && fromCodePoint(codePoint).has_value();
}

bool precedes(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (inB == b.end()) {
        return false;
    }
    if (inA == a.end()) {
        return true;
    }
    return toCodePoint(static_cast<unsigned char>(*inA)) < toCodePoint(static_cast<unsigned char>(*inB));
}

} // namespace dunko::cp1252
