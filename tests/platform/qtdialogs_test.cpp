/*
 * Tests the modal boxes of QtDialogs, which block their caller until they are answered. Each test
 * therefore calls answerWith first: it queues a callback that runs while the box is open, copies
 * what the box shows into a SeenBox and presses a key. Once the dialog call returns, the test
 * checks the answer or the copy.
 */
#include "platform/qtdialogs.h"
#include "support/qtprinting.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace dunko {
namespace {

// Holds copies and no pointer to the box, which may be gone by the time the test looks.
struct SeenBox {
    QMessageBox::Icon icon{};
    QString text;
    QString title;
    QString defaultButton;
    QStringList buttons;
};

// Looks at the box that stands open and answers it with a key, as a player would.
void answerWith(Qt::Key key, SeenBox& seen) {
    // As on desktops whose style puts icons on the standard buttons.
    qApp->setStyleSheet("* { dialogbuttonbox-buttons-have-icons: 1 }");
    // A zero timer fires only when an event loop runs, here the one of the open box, so the box is
    // already the active modal widget. The callback holds seen by reference, so seen must outlive
    // the dialog call.
    QTimer::singleShot(0, [key, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->icon(),
                box->text(),
                box->windowTitle(),
                box->defaultButton() ? box->defaultButton()->text() : QString(),
                {}};
        for (const QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            // The style sheet asks for icons, so an empty icon here shows that the box itself
            // keeps them off.
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
        QTest::keyClick(box, key);
    });
}

TEST(QtDialogs, TheYesNoBoxHasNoIconSaysJaAndNejAndAnswersYesToEnter) {
    QtDialogs dialogs;
    SeenBox seen;
    answerWith(Qt::Key_Return, seen);
    EXPECT_TRUE(dialogs.askYesNo("Vill du verkligen rensa topplistan?", "Dunkospelet"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.text, "Vill du verkligen rensa topplistan?");
    EXPECT_EQ(seen.title, "Dunkospelet");
    EXPECT_EQ(seen.defaultButton, "Ja");
    EXPECT_EQ(seen.buttons, QStringList({"Ja", "Nej"}));
}

TEST(QtDialogs, TheYesNoBoxAnswersNoToEscape) {
    QtDialogs dialogs;
    SeenBox seen;
    answerWith(Qt::Key_Escape, seen);
    EXPECT_FALSE(dialogs.askYesNo("?", "Dunkospelet"));
}

TEST(QtDialogs, TheMessageBoxWaitsForOkAndHasNoIcon) {
    QtDialogs dialogs;
    SeenBox seen;
    answerWith(Qt::Key_Return, seen);
    dialogs.showMessage("Bra gjort! Patiensen avklarad!", "Dunkospelet");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.text, "Bra gjort! Patiensen avklarad!");
    EXPECT_EQ(seen.buttons, QStringList({"OK"}));
}

} // namespace
} // namespace dunko
