#include "platform/codepage1252.h"

#include <gtest/gtest.h>
#include <utility>

namespace dunko {
namespace {

// "ÅÄÖåäöé" and "€", the characters of Swedish names and the one byte whose character lies far above Latin-1.
constexpr std::pair<unsigned char, char32_t> knownCharacters[] = {
    {0xc5, U'\u00c5'}, {0xc4, U'\u00c4'}, {0xd6, U'\u00d6'}, {0xe5, U'\u00e5'},
    {0xe4, U'\u00e4'}, {0xf6, U'\u00f6'}, {0xe9, U'\u00e9'}, {0x80, U'\u20ac'},
};

TEST(CodePage1252, MapsKnownCharactersBothWays) {
    for (const auto& [byte, codePoint] : knownCharacters) {
        EXPECT_EQ(cp1252::toCodePoint(byte), codePoint) << int{byte};
        EXPECT_EQ(cp1252::fromCodePoint(codePoint), byte) << int{byte};
    }
}

TEST(CodePage1252, GivesEveryByteBackIncludingTheUndefinedOnes) {
    for (const unsigned char undefined : {0x81, 0x8d, 0x8f, 0x90, 0x9d}) {
        EXPECT_EQ(cp1252::toCodePoint(undefined), char32_t{undefined});
    }
    for (int byte = 0; byte <= 0xff; ++byte) {
        EXPECT_EQ(cp1252::fromCodePoint(cp1252::toCodePoint(static_cast<unsigned char>(byte))), byte) << byte;
    }
}

TEST(CodePage1252, StoresNothingOutsideTheCodePage) {
    EXPECT_EQ(cp1252::fromCodePoint(U'\u0101'), std::nullopt);
    EXPECT_EQ(cp1252::fromCodePoint(U'\U0001f600'), std::nullopt);
}

TEST(NameCharacter, AcceptsPrintableCharactersOfTheCodePage) {
    for (const char32_t codePoint :
         {U'A', U' ', U',', U'"', U'\u00c5', U'\u00e9', U'\u00ff', U'\u20ac', U'\u0160'}) {
        EXPECT_TRUE(cp1252::isNameCharacter(codePoint)) << static_cast<unsigned>(codePoint);
    }
}

TEST(NameCharacter, RejectsControlsAndCharactersTheFileCannotStore) {
    for (const char32_t codePoint :
         {U'\r', U'\n', U'\t', U'\u007f', U'\u0081', U'\u0085', U'\u0101', U'\U0001f600'}) {
        EXPECT_FALSE(cp1252::isNameCharacter(codePoint)) << static_cast<unsigned>(codePoint);
    }
}

TEST(Precedes, OrdersByCodePointNotByByte) {
    EXPECT_TRUE(cp1252::precedes("\xff", "\x80")) << "U+00FF before U+20AC";
    EXPECT_FALSE(cp1252::precedes("\x80", "\xff"));
    EXPECT_TRUE(cp1252::precedes("\xff", "\x8a")) << "U+00FF before U+0160";
    EXPECT_TRUE(cp1252::precedes("Z", "\xc5"));
    EXPECT_TRUE(cp1252::precedes("A", "a"));
    EXPECT_FALSE(cp1252::precedes("a", "A"));
}

TEST(Precedes, PutsAPrefixFirstAndEqualTextsNeitherWay) {
    EXPECT_TRUE(cp1252::precedes("Bo", "Bob"));
    EXPECT_FALSE(cp1252::precedes("Bob", "Bo"));
    EXPECT_TRUE(cp1252::precedes("", "a"));
    EXPECT_FALSE(cp1252::precedes("Bo", "Bo"));
    EXPECT_FALSE(cp1252::precedes("", ""));
}

} // namespace
} // namespace dunko
