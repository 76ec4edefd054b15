/*
 * Tests cp1252 on whole strings through encode and decode, and on single code points through
 * fromCodePoint. A code point without a byte gives nullopt there and a question mark in encoded
 * text.
 */
#include "platform/codepage1252.h"

#include <gtest/gtest.h>

namespace dunko {
namespace {

// The characters of Swedish names, and the one byte whose character lies far above Latin-1.
TEST(CodePage1252, SwedishLettersAndTheEuroSignTakeOneByteEach) {
    const QString text = QStringLiteral("ÅÄÖåäöé€");
    const std::string bytes = cp1252::encode(text);
    EXPECT_EQ(bytes, std::string("\xc5\xc4\xd6\xe5\xe4\xf6\xe9\x80"));
    EXPECT_EQ(cp1252::decode(bytes), text);
}

TEST(CodePage1252, GivesEveryByteBackIncludingTheUndefinedOnes) {
    // Windows-1252 assigns no character to these five bytes. Decoding each to the control
    // character of the same number keeps it distinct, so the round trip below loses nothing.
    EXPECT_EQ(cp1252::decode("\x81\x8d\x8f\x90\x9d"), QString::fromLatin1("\x81\x8d\x8f\x90\x9d"));
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(CodePage1252, ACharacterTheCodePageLacksHasNoByteAndBecomesAQuestionMark) {
    EXPECT_EQ(cp1252::fromCodePoint(U'\u0101'), std::nullopt);
    EXPECT_EQ(cp1252::fromCodePoint(U'\U0001f600'), std::nullopt);
    EXPECT_EQ(cp1252::encode(QStringLiteral("a\u0101b\U0001F600")), "a?b?");
}

} // namespace
} // namespace dunko
