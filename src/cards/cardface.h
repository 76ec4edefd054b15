#pragma once

#include "cards/cardvalue.h"

#include <QImage>

namespace dunko {

inline constexpr QSize cardFaceSize(38, 52);

// The face of card value 1..52 (no other value): 38 x 52 pixels in RGB32, in white, black and red alone.
QImage drawCardFace(CardValue value);
// The program's icon, size x size pixels (made for 32 and 16), in at most 16 colours.
QImage drawIcon(int size);

} // namespace dunko
