/*
 * Checks the 52 card faces pixel by pixel, without any stored reference pictures. The tests share
 * the images that faces() draws on its first call. inkIn() and inkBounds() reduce part of a face
 * to its marks, meaning the pixels that are not white, so that shapes can be compared whatever
 * their colour. The areas they are given leave out the black frame, which would otherwise count as
 * ink.
 */
#include "cards/cardface.h"

#include <QImage>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <vector>

namespace dunko {
namespace {

// qRgb() sets full alpha, as pixel() does for an RGB32 image, so whole values can be compared.
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb red = qRgb(255, 0, 0);

constexpr int width = 38;
constexpr int height = 52;
// The two quarters of the top half, inside the frame.
const QRect rankCorner(1, 1, 18, 25);
// Columns 19 to 36, directly after the last column of rankCorner, 18, and up to the frame at 37.
const QRect pipCorner(19, 1, 18, 25);

std::vector<QImage> allFaces() {
    std::vector<QImage> faces;
    for (int value = 1; value <= 52; ++value) {
        faces.push_back(drawCardFace(static_cast<CardValue>(value)));
    }
    return faces;
}

// Each of the 52 faces, drawn once for the whole suite; faces()[v - 1] is card value v.
const std::vector<QImage>& faces() {
    static const std::vector<QImage> drawn = allFaces();
    return drawn;
}

// Which pixels of the area are not white, row by row.
std::vector<bool> inkIn(const QImage& face, const QRect& area) {
    std::vector<bool> ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Red and black count alike, so the same rank in two suits gives equal vectors.
            ink.push_back(face.pixel(x, y) != white);
        }
    }
    return ink;
}

QRect inkBounds(const QImage& face, const QRect& area) {
    // A null rectangle, which takes on the first inked pixel's square and then grows with each
    // further one. An area without ink returns it unchanged, with height 0.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (face.pixel(x, y) != white) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

QRgb suitColour(CardValue value) {
    return isRed(suitOf(value)) ? red : black;
}

TEST(CardFace, EveryFaceIs38By52Rgb32InWhiteBlackAndRedAlone) {
    for (int value = 1; value <= 52; ++value) {
        const QImage& face = faces()[value - 1];
        // Stops the test at a wrong size, since the pixel loops below rely on these bounds.
        ASSERT_EQ(face.size(), QSize(width, height)) << "value " << value;
        EXPECT_EQ(face.format(), QImage::Format_RGB32) << "value " << value;
        EXPECT_EQ(face.devicePixelRatio(), 1.0) << "value " << value;
        std::set<QRgb> colours;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                colours.insert(face.pixel(x, y));
            }
        }
        // Whatever is left after the three permitted colours are taken out is a fault of the face.
        colours.erase(white);
        colours.erase(black);
        colours.erase(red);
        EXPECT_TRUE(colours.empty()) << "value " << value << " has " << colours.size() << " other colours";
    }
}

TEST(CardFace, EveryFaceHasASquareBlackFrameOnePixelWideAroundWhite) {
    const QRect inside(1, 1, width - 2, height - 2);
    // Columns 2 to 35 and rows 2 to 49. Pixel (0,0) must therefore be black and (1,1) white, while
    // (2,2) belongs to the marks and isn't checked here.
    const QRect clearOfTheFrame = inside.adjusted(1, 1, -1, -1);
    for (int value = 1; value <= 52; ++value) {
        const QImage& face = faces()[value - 1];
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!inside.contains(x, y)) {
                    ASSERT_EQ(face.pixel(x, y), black) << "value " << value << " at " << x << "," << y;
                } else if (!clearOfTheFrame.contains(x, y)) {
                    ASSERT_EQ(face.pixel(x, y), white) << "value " << value << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(CardFace, BottomCornersAreTheTopCornersTurnedHalfAround) {
    for (int value = 1; value <= 52; ++value) {
        const QImage& face = faces()[value - 1];
        for (const QRect& corner : {rankCorner, pipCorner}) {
            for (int y = corner.top(); y <= corner.bottom(); ++y) {
                for (int x = corner.left(); x <= corner.right(); ++x) {
                    // Pixel (1,1) is compared with (36,50). The two top corners reach down to row
                    // 25 and their partners start at row 26, so together they cover everything
                    // inside the frame.
                    ASSERT_EQ(face.pixel(x, y), face.pixel(width - 1 - x, height - 1 - y))
                        << "value " << value << " at " << x << "," << y;
                }
            }
        }
    }
}

// Compared over every pair of faces: the marks of the top-left corner tell the rank and nothing else, those
// of the top-right corner the suit and nothing else.
TEST(CardFace, TopLeftCornerShowsTheRankAndTopRightCornerTheSuit) {
    for (int a = 1; a <= 52; ++a) {
        for (int b = a + 1; b <= 52; ++b) {
            const CardValue first = static_cast<CardValue>(a);
            const CardValue second = static_cast<CardValue>(b);
            // Comparing the two answers checks both directions: values 1 and 14 share a rank and
            // must match here, while 1 and 2 must not.
            EXPECT_EQ(inkIn(faces()[a - 1], rankCorner) == inkIn(faces()[b - 1], rankCorner),
                      rankOf(first) == rankOf(second))
                << "values " << a << " and " << b;
            EXPECT_EQ(inkIn(faces()[a - 1], pipCorner) == inkIn(faces()[b - 1], pipCorner),
                      suitOf(first) == suitOf(second))
                << "values " << a << " and " << b;
        }
    }
}

TEST(CardFace, RankAndPipAreLargeWithWhiteBetweenThem) {
    for (int value = 1; value <= 52; ++value) {
        const QRect rank = inkBounds(faces()[value - 1], rankCorner);
        const QRect pip = inkBounds(faces()[value - 1], pipCorner);
        // An empty corner has height 0 and fails here too.
        EXPECT_GE(rank.height(), 15) << "value " << value;
        EXPECT_GE(pip.height(), 13) << "value " << value;
        // right() is the last inked column, so a rank that ends in column 18 needs a pip from
        // column 20 on, leaving 19 white.
        EXPECT_GT(pip.left(), rank.right() + 1) << "value " << value;
    }
}

TEST(CardFace, ATurnedSixIsNoNine) {
    const auto rankOn = [](const QImage& face) {
        // Cut to the ink alone, so that the place of the mark within its corner plays no part.
        return face.copy(inkBounds(face, rankCorner));
    };
    // Mirroring in both directions is a half turn.
    const QImage turnedSix = rankOn(faces()[6 - 1]).mirrored(true, true);
    const QImage nine = rankOn(faces()[9 - 1]);
    const std::vector<bool> a = inkIn(turnedSix, turnedSix.rect());
    const std::vector<bool> b = inkIn(nine, nine.rect());
    // inner_product() below reads as many entries from b as a has, so a shorter b would be read
    // past its end.
    ASSERT_EQ(a.size(), b.size());
    // Counts the places where the two differ: not_equal_to gives 1 for each such pair and plus
    // adds them up.
    const int differing =
        std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus(), std::not_equal_to());
    // For a box of 160 pixels, at least 41 must differ.
    EXPECT_GT(differing, std::ssize(a) / 4);
}

TEST(CardFace, InkInsideTheFrameIsRedOnHeartsAndDiamondsAndBlackOnSpadesAndClubs) {
    for (int value = 1; value <= 52; ++value) {
        const QImage& face = faces()[value - 1];
        const QRgb ink = suitColour(static_cast<CardValue>(value));
        int inkPixels = 0;
        // The loops leave out the frame, which is black on red suits as well.
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                if (face.pixel(x, y) != white) {
                    ASSERT_EQ(face.pixel(x, y), ink) << "value " << value << " at " << x << "," << y;
                    ++inkPixels;
                }
            }
        }
        // A face without any marks would pass the colour check, as there would be no ink to
        // compare.
        EXPECT_GT(inkPixels, 0) << "value " << value;
    }
}

TEST(CardFace, AllFiftyTwoFacesDiffer) {
    for (int a = 1; a <= 52; ++a) {
        for (int b = a + 1; b <= 52; ++b) {
            // Compares whole images, colours included, unlike the corner test, which looks at ink
            // alone.
            EXPECT_NE(faces()[a - 1], faces()[b - 1]) << "values " << a << " and " << b;
        }
    }
}

// In the help window's fan of aces every ace but the uppermost shows only its right-hand 16 pixels.
TEST(CardFace, AcesDifferInTheirRightHandSixteenPixels) {
    // Columns 22 to 37, so the first three columns of pipCorner, 19 to 21, are not seen, and the
    // frame's right edge is.
    const QRect rightHand(width - 16, 0, 16, height);
    // The aces lie 13 values apart, one in each suit.
    const std::vector<int> aces{1, 14, 27, 40};
    for (std::size_t i = 0; i < aces.size(); ++i) {
        for (std::size_t j = i + 1; j < aces.size(); ++j) {
            EXPECT_NE(faces()[aces[i] - 1].copy(rightHand), faces()[aces[j] - 1].copy(rightHand))
                << "values " << aces[i] << " and " << aces[j];
        }
    }
}

} // namespace
} // namespace dunko
