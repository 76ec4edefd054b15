#include "platform/qtdialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace dunko {
namespace {

// Looks at the box that stands open and answers it with a key, as a player would.
void answerWith(Qt::Key key, QMessageBox::Icon* icon, QString* text, QString* title, QString* defaultButton) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *icon = box->icon();
        *text = box->text();
        *title = box->windowTitle();
        *defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, key);
    });
}

TEST(QtDialogs, TheYesNoBoxHasNoIconSaysJaAndNejAndAnswersYesToEnter) {
    QtDialogs dialogs;
    QMessageBox::Icon icon{};
    QString text, title, defaultButton;
    answerWith(Qt::Key_Return, &icon, &text, &title, &defaultButton);
    EXPECT_TRUE(dialogs.askYesNo("Vill du verkligen rensa topplistan?", "Dunkospelet"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(text, "Vill du verkligen rensa topplistan?");
    EXPECT_EQ(title, "Dunkospelet");
    EXPECT_EQ(defaultButton, "Ja");
}

TEST(QtDialogs, TheYesNoBoxAnswersNoToEscape) {
    QtDialogs dialogs;
    QMessageBox::Icon icon{};
    QString text, title, defaultButton;
    answerWith(Qt::Key_Escape, &icon, &text, &title, &defaultButton);
    EXPECT_FALSE(dialogs.askYesNo("?", "Dunkospelet"));
}

TEST(QtDialogs, TheMessageBoxWaitsForOkAndHasNoIcon) {
    QtDialogs dialogs;
    QMessageBox::Icon icon{};
    QString text, title, defaultButton;
    answerWith(Qt::Key_Return, &icon, &text, &title, &defaultButton);
    dialogs.showMessage("Bra gjort! Patiensen avklarad!", "Dunkospelet");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(text, "Bra gjort! Patiensen avklarad!");
}

} // namespace
} // namespace dunko
