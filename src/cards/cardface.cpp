#include "cards/cardface.h"

#include "cards/colours.h"
#include "cards/glyphs.h"

#include <QPainter>

namespace dunko {
namespace {

constexpr int rankCentreX = 10;
constexpr int rankTop = 3;
// Far enough to the right to show in the help window's fan, where only the last 16 columns of an ace do.
constexpr QPoint pipTopLeft(21, 3);

void drawBlankCard(QPainter& painter, const QRect& card) {
    painter.fillRect(card, cardBlack);
    painter.fillRect(card.adjusted(1, 1, -1, -1), cardWhite);
}

} // namespace

QImage drawCardFace(CardValue value) {
    const QRgb ink = isRed(suitOf(value)) ? cardRed : cardBlack;
    const QImage rank = rankGlyph(rankOf(value), ink);
    QImage face(cardFaceSize, QImage::Format_RGB32);
    QPainter painter(&face);
    drawBlankCard(painter, face.rect());
    painter.drawImage(rankCentreX - rank.width() / 2, rankTop, rank);
    painter.drawImage(pipTopLeft, pipGlyph(suitOf(value), ink));
    const int half = face.height() / 2;
    painter.drawImage(0, half, face.copy(0, 0, face.width(), half).mirrored(true, true));
    painter.end();
    return face;
}

// A face-down card with a red back, and the ace of spades lying over it, on the table.
QImage drawIcon(int size) {
    constexpr QRgb shadow = qRgb(0, 80, 0);
    const int margin = size / 16;
    const QSize cardSize(size * 19 / 32, size * 3 / 4);
    const QRect back(QPoint(margin, margin), cardSize);
    // The front card's shadow takes one more pixel at the right and the bottom.
    QRect front = back;
    front.moveBottomRight(QPoint(size - margin - 2, size - margin - 2));

    QImage icon(size, size, QImage::Format_RGB32);
    icon.fill(tableGreen);
    QPainter painter(&icon);
    painter.fillRect(back.translated(1, 1), shadow);
    drawBlankCard(painter, back);
    painter.fillRect(back.adjusted(2, 2, -2, -2), cardRed);
    painter.fillRect(front.translated(1, 1), shadow);
    drawBlankCard(painter, front);
    const QImage pip = size < 32 ? tinySpadeGlyph(cardBlack) : pipGlyph(Suit::Spades, cardBlack);
    painter.drawImage(front.center() - pip.rect().center(), pip);
    painter.end();
    return icon;
}

} // namespace dunko
