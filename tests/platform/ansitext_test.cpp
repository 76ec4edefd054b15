/*
 * Tests toAnsi and fromAnsi against each other and against known bytes, with a round trip of all
 * 256 byte values and with characters that have no byte.
 */
#include "platform/ansitext.h"

#include <gtest/gtest.h>

namespace dunko {
namespace {

TEST(AnsiText, SwedishLettersAndTheEuroSignTakeOneByteEach) {
    const QString text = QStringLiteral("ÅÄÖåäöé€");
    const std::string bytes = toAnsi(text);
    EXPECT_EQ(bytes, std::string("\xc5\xc4\xd6\xe5\xe4\xf6\xe9\x80"));
    EXPECT_EQ(fromAnsi(bytes), text);
}

TEST(AnsiText, EveryByteReadsBackToItself) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(toAnsi(fromAnsi(all)), all);
}

TEST(AnsiText, ACharacterTheCodePageLacksBecomesAQuestionMark) {
    // The second lacking character is a surrogate pair, two QChars, yet must give one question
    // mark.
    EXPECT_EQ(toAnsi(QStringLiteral("a\u0101b\U0001F600")), "a?b?");
}

} // namespace
} // namespace dunko
