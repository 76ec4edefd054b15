#pragma once

#include "cards/cardvalue.h"

#include <QIcon>
#include <QPixmap>
#include <array>

namespace dunko {

// The card picture set and the program's icon, drawn once at start-up and handed out by reference, so that a
// card shown on the table is the store's own picture, never a copy or a new drawing.
class CardPictures {
public:
    // Draws every face and the icon; needs a QGuiApplication.
    CardPictures();
    CardPictures(const CardPictures&) = delete;
    CardPictures& operator=(const CardPictures&) = delete;

    // The same object on every call; nullptr for noCard, a gap, and for any other value that names no card.
    const QPixmap* picture(CardValue value) const;
    // Holds the 32 x 32 and the 16 x 16 picture.
    const QIcon& icon() const { return icon_; }

private:
    std::array<QPixmap, cardCount> faces_;
    QIcon icon_;
};

} // namespace dunko
