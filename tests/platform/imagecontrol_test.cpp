#include "platform/imagecontrol.h"

#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace dunko {
namespace {

TEST(ImageControl, ReportsAClickWithItsIndex) {
    QWidget form;
    ImageControl image(&form, 17);
    image.setGeometry(0, 0, 41, 57);
    form.show();
    QSignalSpy clicks(&image, &ImageControl::clicked);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(39, 55)); // in the margin beside the picture
    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 17);
}

TEST(ImageControl, ShowsThePictureItIsHandedWithoutCopyingIt) {
    QWidget form;
    form.setAutoFillBackground(true);
    form.setPalette(QPalette(QColor(0, 128, 0)));
    ImageControl image(&form);
    image.setGeometry(0, 0, 41, 57);
    form.resize(41, 57);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Taken from the screen, since QWidget::grab would paint what the control forgot to have painted.
    const auto shownAt = [&form](int x, int y) {
        QCoreApplication::processEvents();
        return form.screen()->grabWindow(form.winId()).toImage().pixelColor(x, y);
    };
    ASSERT_EQ(shownAt(5, 5), QColor(0, 128, 0));

    QPixmap picture(38, 52);
    picture.fill(Qt::white);
    image.setPicture(&picture);
    EXPECT_EQ(image.picture(), &picture);
    EXPECT_EQ(shownAt(37, 51), QColor(Qt::white));
    EXPECT_EQ(shownAt(38, 51), QColor(0, 128, 0)); // unstretched: the table shows beside it
    image.setPicture(nullptr);
    EXPECT_EQ(shownAt(5, 5), QColor(0, 128, 0));
}

} // namespace
} // namespace dunko
