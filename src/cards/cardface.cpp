#include "cards/cardface.h"

#include "cards/colours.h"
#include "cards/glyph.h"
#include "cards/pipglyphs.h"
#include "cards/pixelcanvas.h"
#include "cards/rankglyphs.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

namespace dunko {
namespace {

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb tableShadow = qRgb(0, 80, 0);

// The index marks keep one white pixel between themselves and the frame.
constexpr int indexInset = 2;

// The middle design is centred on this pixel; the card's own centre falls between pixels, so an odd-sized pip
// can only stand half a pixel beside it.
constexpr QPoint designCentre(18, 25);

// Where the pips of a number card stand: columns left, middle, right and nine levels from top to bottom.
constexpr std::array<int, 3> slotColumns{10, 18, 26};
constexpr std::array<int, 9> slotLevels{13, 17, 19, 21, 25, 29, 31, 33, 37};

// The pip plans of the ranks 2 to 10 on that grid, one string to a level, read like the cards themselves.
// clang-format off
constexpr std::string_view twoPlan[] = {
    ".#.",
    "...",
    "...",
    "...",
    "...",
    "...",
    "...",
    "...",
    ".#.",
};
constexpr std::string_view threePlan[] = {
    ".#.",
    "...",
    "...",
    "...",
    ".#.",
    "...",
    "...",
    "...",
    ".#.",
};
constexpr std::string_view fourPlan[] = {
    "#.#",
    "...",
    "...",
    "...",
    "...",
    "...",
    "...",
    "...",
    "#.#",
};
constexpr std::string_view fivePlan[] = {
    "#.#",
    "...",
    "...",
    "...",
    ".#.",
    "...",
    "...",
    "...",
    "#.#",
};
constexpr std::string_view sixPlan[] = {
    "#.#",
    "...",
    "...",
    "...",
    "#.#",
    "...",
    "...",
    "...",
    "#.#",
};
constexpr std::string_view sevenPlan[] = {
    "#.#",
    "...",
    ".#.",
    "...",
    "#.#",
    "...",
    "...",
    "...",
    "#.#",
};
constexpr std::string_view eightPlan[] = {
    "#.#",
    "...",
    ".#.",
    "...",
    "#.#",
    "...",
    ".#.",
    "...",
    "#.#",
};
constexpr std::string_view ninePlan[] = {
    "#.#",
    "...",
    "...",
    "#.#",
    ".#.",
    "#.#",
    "...",
    "...",
    "#.#",
};
constexpr std::string_view tenPlan[] = {
    "#.#",
    ".#.",
    "...",
    "#.#",
    "...",
    "#.#",
    "...",
    ".#.",
    "#.#",
};
// clang-format on

constexpr std::array<Glyph, 9> pipPlans{Glyph(twoPlan),   Glyph(threePlan), Glyph(fourPlan),
                                        Glyph(fivePlan),  Glyph(sixPlan),   Glyph(sevenPlan),
                                        Glyph(eightPlan), Glyph(ninePlan),  Glyph(tenPlan)};
static_assert(std::ranges::all_of(pipPlans, [](const Glyph& plan) {
    return plan.rectangular() && plan.width() == std::ssize(slotColumns) &&
           plan.height() == std::ssize(slotLevels);
}));

// Where a glyph drawn at topLeft lands when the whole face is turned by 180 degrees.
QPoint turnedOnFace(QPoint topLeft, const Glyph& glyph) {
    return {cardFaceSize.width() - topLeft.x() - glyph.width(),
            cardFaceSize.height() - topLeft.y() - glyph.height()};
}

void drawIndex(PixelCanvas& canvas, int rank, const Glyph& pip, QRgb ink) {
    const Glyph& mark = rankGlyph(rank);
    const QPoint markAt(indexInset, indexInset);
    const QPoint pipAt(cardFaceSize.width() - indexInset - pip.width(), indexInset);
    canvas.stamp(mark, markAt, ink);
    canvas.stamp(pip, pipAt, ink);
    canvas.stamp(mark, turnedOnFace(markAt, mark), ink, Turn::HalfTurn);
    canvas.stamp(pip, turnedOnFace(pipAt, pip), ink, Turn::HalfTurn);
}

void drawNumberPips(PixelCanvas& canvas, int rank, const Glyph& pip, QRgb ink) {
    const Glyph& plan = pipPlans[static_cast<std::size_t>(rank - 2)];
    for (int level = 0; level < plan.height(); ++level) {
        for (int column = 0; column < plan.width(); ++column) {
            if (!plan.ink(column, level)) {
                continue;
            }
            const QPoint centre(slotColumns[static_cast<std::size_t>(column)],
                                slotLevels[static_cast<std::size_t>(level)]);
            // Pips below the middle stand upside down, as on a printed card.
            canvas.stampCentred(pip, centre, ink,
                                centre.y() > designCentre.y() ? Turn::HalfTurn : Turn::Upright);
        }
    }
}

// A court card: its letter at twice the size of the index in a frame that stands between the index marks,
// with a pip above the letter and one turned below it.
void drawCourt(PixelCanvas& canvas, int rank, const Glyph& pip, QRgb ink) {
    canvas.outline(QRect(QPoint(9, 5), QPoint(27, 45)), ink);
    const Glyph& mark = rankGlyph(rank);
    constexpr int scale = 2;
    // Doubled, the letter has an even size and centres on the card itself.
    const QSize letter(mark.width() * scale, mark.height() * scale);
    const QPoint letterAt((cardFaceSize.width() - letter.width()) / 2,
                          (cardFaceSize.height() - letter.height()) / 2);
    canvas.stamp(mark, letterAt, ink, Turn::Upright, scale);
    canvas.stampCentred(pip, QPoint(designCentre.x(), 11), ink);
    canvas.stampCentred(pip, QPoint(designCentre.x(), 39), ink, Turn::HalfTurn);
}

void drawMiddle(PixelCanvas& canvas, Suit suit, int rank, QRgb ink) {
    constexpr int ace = 1;
    constexpr int jack = 11;
    if (rank == ace) {
        canvas.stampCentred(pipGlyph(suit, PipSize::Large), designCentre, ink);
    } else if (rank < jack) {
        drawNumberPips(canvas, rank, pipGlyph(suit, PipSize::Small), ink);
    } else {
        drawCourt(canvas, rank, pipGlyph(suit, PipSize::Corner), ink);
    }
}

// The largest pip of the suit that fits the room, the small one when none does.
const Glyph& largestPipWithin(Suit suit, QSize room) {
    for (const PipSize size : {PipSize::Large, PipSize::Corner}) {
        const Glyph& pip = pipGlyph(suit, size);
        if (pip.width() <= room.width() && pip.height() <= room.height()) {
            return pip;
        }
    }
    return pipGlyph(suit, PipSize::Small);
}

void drawIconCard(PixelCanvas& canvas, const QRect& card) {
    canvas.fill(card.translated(1, 1), tableShadow);
    canvas.fill(card, white);
    canvas.outline(card, black);
}

} // namespace

QImage drawCardFace(CardValue value) {
    assert(value >= 1 && value <= cardCount);
    const Suit suit = suitOf(value);
    const QRgb ink = isRed(suit) ? red : black;
    PixelCanvas canvas(cardFaceSize, white);
    canvas.outline(QRect(QPoint(0, 0), cardFaceSize), black);
    drawIndex(canvas, rankOf(value), pipGlyph(suit, PipSize::Corner), ink);
    drawMiddle(canvas, suit, rankOf(value), ink);
    return canvas.image();
}

// A face-down card with a red back, and the ace of spades lying over it, on the table.
QImage drawIcon(int size) {
    PixelCanvas canvas(QSize(size, size), tableGreen);
    const int margin = std::max(1, size / 16);
    const QSize card(size * 9 / 16, size * 3 / 4);
    const QRect back(QPoint(margin, margin), card);
    // The front card's shadow takes one more pixel at the right and the bottom.
    const QRect front(QPoint(size - margin - 1 - card.width(), size - margin - 1 - card.height()), card);
    drawIconCard(canvas, back);
    canvas.fill(back.adjusted(2, 2, -2, -2), red);
    drawIconCard(canvas, front);
    const Glyph& pip = largestPipWithin(Suit::Spades, front.adjusted(2, 2, -2, -2).size());
    canvas.stampCentred(pip, front.center(), black);
    return canvas.image();
}

} // namespace dunko
