#pragma once

#include "cards/cardvalue.h"

#include <QImage>

// The marks on the cards, in one colour on a transparent ground. They are drawn pixel by pixel, not taken
// from a font, so they are equally sharp on every desktop.
namespace dunko {

// Rank 1..13: A, 2 to 10, J, Q, K.
QImage rankGlyph(int rank, QRgb ink);
QImage pipGlyph(Suit suit, QRgb ink);
// For the small icon, which has no room for a pip.
QImage tinySpadeGlyph(QRgb ink);

} // namespace dunko
