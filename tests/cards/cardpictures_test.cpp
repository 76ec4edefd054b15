/*
 * Tests that one CardPictures object, shared through store(), hands out a lasting pointer for each
 * card value from 1 to 52 and null for the values tried outside that range. Pixels are compared
 * with what drawCardFace and drawIcon return, so the tests show that the store agrees with the
 * drawing functions, not what the drawings look like.
 */
#include "cards/cardface.h"
#include "cards/cardpictures.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace dunko {
namespace {

// Built on the first call and not at program start, since a QPixmap can only be made once the
// application object exists.
const CardPictures& store() {
    static const CardPictures pictures;
    return pictures;
}

TEST(CardPictures, EachCardHasOnePictureHandedOutAsTheSameObjectOnEveryCall) {
    std::set<const QPixmap*> seen;
    for (int value = 1; value <= 52; ++value) {
        const QPixmap* picture = store().picture(static_cast<CardValue>(value));
        ASSERT_NE(picture, nullptr) << "value " << value;
        EXPECT_EQ(store().picture(static_cast<CardValue>(value)), picture) << "value " << value;
        seen.insert(picture);
    }
    // The set drops repeated pointers, so 52 entries mean that no two cards share a picture.
    EXPECT_EQ(seen.size(), 52u);
}

TEST(CardPictures, AGapAndValuesThatNameNoCardHaveNoPicture) {
    for (const int value : {0, -1, 53}) {
        EXPECT_EQ(store().picture(static_cast<CardValue>(value)), nullptr) << "value " << value;
    }
}

TEST(CardPictures, EachPictureIsItsCardsFaceAt38By52DevicePixels) {
    for (int value = 1; value <= 52; ++value) {
        const QPixmap& picture = *store().picture(static_cast<CardValue>(value));
        EXPECT_EQ(picture.size(), QSize(38, 52)) << "value " << value;
        EXPECT_EQ(picture.devicePixelRatio(), 1.0) << "value " << value;
        // QImage equality also compares the pixel format, and a pixmap may come back in another
        // one, so it is brought to RGB32 first.
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32),
                  drawCardFace(static_cast<CardValue>(value)))
            << "value " << value;
    }
}

TEST(CardPictures, IconHoldsThe32And16PixelPictures) {
    const QIcon& icon = store().icon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    for (const int size : {32, 16}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        ASSERT_EQ(pixmap.size(), QSize(size, size)) << "size " << size;
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_RGB32), drawIcon(size)) << "size " << size;
    }
}

} // namespace
} // namespace dunko
