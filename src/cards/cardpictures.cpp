/*
 * Draws all the card faces and both icon sizes once, in the constructor, and afterwards only hands
 * out pointers to them.
 */
#include "cards/cardpictures.h"

#include "cards/cardface.h"

namespace dunko {

CardPictures::CardPictures() {
    for (int value = 1; value <= cardCount; ++value) {
        faces_[static_cast<std::size_t>(value - 1)] =
            QPixmap::fromImage(drawCardFace(static_cast<CardValue>(value)));
    }
    for (const int size : {32, 16}) {
        icon_.addPixmap(QPixmap::fromImage(drawIcon(size)));
    }
}

const QPixmap* CardPictures::picture(CardValue value) const {
    if (value < 1 || value > cardCount) {
        return nullptr;
    }
    // Values count from 1, so the king of clubs, 52, is at index 51.
    return &faces_[static_cast<std::size_t>(value - 1)];
}

} // namespace dunko
