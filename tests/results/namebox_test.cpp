/*
 * Checks which characters a name may hold and how NameBox applies this to typed, inserted and
 * pasted text. Two tests ask isNameCharacter directly; the others drive the widget and compare the
 * text it ends up with, or count its clicked signals.
 */
#include "results/namebox.h"
#include "support/qtprinting.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace dunko {
namespace {

TEST(NameCharacter, AcceptsPrintableCharactersOfTheCodePage) {
    for (const char32_t codePoint :
         {U'A', U' ', U',', U'"', U'\u00c5', U'\u00e9', U'\u00ff', U'\u20ac', U'\u0160'}) {
        EXPECT_TRUE(isNameCharacter(codePoint)) << static_cast<unsigned>(codePoint);
    }
}

TEST(NameCharacter, RejectsControlsAndCharactersTheFileCannotStore) {
    // U+0081 is refused although U+00FF passes, so lying below U+0100 is not enough to be
    // accepted.
    for (const char32_t codePoint :
         {U'\r', U'\n', U'\t', U'\u007f', U'\u0081', U'\u0085', U'\u0101', U'\U0001f600'}) {
        EXPECT_FALSE(isNameCharacter(codePoint)) << static_cast<unsigned>(codePoint);
    }
}

TEST(NameBox, TypingStopsAtThirtyCharacters) {
    NameBox box(nullptr);
    box.show();
    QTest::keyClicks(&box, QString(35, QLatin1Char('x')));
    EXPECT_EQ(box.text(), QString(30, QLatin1Char('x')));
}

TEST(NameBox, TakesSwedishLettersButNoControlOrUnstorableCharacter) {
    NameBox box(nullptr);
    box.show();
    for (const QChar typed : QStringLiteral("Åsa\t\u0101Ö")) {
        // Sent with its text but no key code, so that the tab arrives as a character and not as
        // the key that moves the focus.
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(typed), {});
    }
    EXPECT_EQ(box.text(), QStringLiteral("ÅsaÖ"));
}

TEST(NameBox, TypingInTheMiddleOfANameStaysThere) {
    NameBox box(nullptr);
    box.setText("Bo Ek");
    box.setCursorPosition(2);
    // The s alone gets in, which must leave the cursor at 3. A cursor thrown to the end would turn
    // the typed se into "Bos Ekse".
    box.insert(QStringLiteral("\u0101s"));
    QTest::keyClicks(&box, "se");
    EXPECT_EQ(box.text(), "Bosse Ek");
}

TEST(NameBox, APastedNameLosesItsLineBreaksAndKeepsTheRest) {
    NameBox box(nullptr);
    box.show();
    // U+1F600 takes two UTF-16 units in a QString, and neither half may stay behind.
    QApplication::clipboard()->setText(QStringLiteral("Bo\r\nEk \u0101\U0001F600!"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("BoEk !"));
}

TEST(NameBox, AMouseClickIsAnEventOfItsOwnButFocusIsNot) {
    NameBox box(nullptr);
    box.show();
    QSignalSpy clicks(&box, &NameBox::clicked);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace dunko
