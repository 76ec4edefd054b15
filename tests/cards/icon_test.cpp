/*
 * Tests drawIcon at 32 and 16 pixels by properties of the finished image instead of a stored
 * reference picture: its size, its number of colours and what lies along its border. Both tests
 * judge the colours by the set of distinct pixel values that coloursOf gathers.
 */
#include "cards/cardface.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace dunko {
namespace {

std::set<QRgb> coloursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

TEST(Icon, EachSizeIsASquarePictureInAtMostSixteenColours) {
    for (const int size : {32, 16}) {
        const QImage icon = drawIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size)) << "size " << size;
        const std::size_t colours = coloursOf(icon).size();
        EXPECT_LE(colours, 16u) << "size " << size;
        EXPECT_GE(colours, 3u) << "size " << size << " is hardly a picture";
    }
}

// Laid out from the size, the cards must still fit whole, with the table's green all round them.
TEST(Icon, EachSizeShowsItsCardsWholeOnTheTable) {
    constexpr QRgb tableGreen = qRgb(0, 128, 0);
    for (const int size : {32, 16}) {
        const QImage icon = drawIcon(size);
        // One pass over i walks all four sides at once, meeting each corner twice. A pixel of
        // another colour on a side would mean that a card is cut off or touches the edge.
        for (int i = 0; i < size; ++i) {
            for (const QPoint edge : {QPoint(i, 0), QPoint(i, size - 1), QPoint(0, i), QPoint(size - 1, i)}) {
                ASSERT_EQ(icon.pixel(edge), tableGreen)
                    << "size " << size << " at " << edge.x() << "," << edge.y();
            }
        }
        const std::set<QRgb> colours = coloursOf(icon);
        // An icon of bare green would pass the border check, so white and black must occur too.
        EXPECT_TRUE(colours.contains(qRgb(255, 255, 255)) && colours.contains(qRgb(0, 0, 0)))
            << "size " << size;
    }
}

} // namespace
} // namespace dunko
