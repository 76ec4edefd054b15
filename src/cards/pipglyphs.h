#pragma once

#include "cards/cardvalue.h"
#include "cards/glyph.h"

namespace dunko {

// Small pips stand among the pips of a number card, corner pips in the corner index, large ones alone in the
// middle of an ace or of the icon.
enum class PipSize { Small, Corner, Large };

const Glyph& pipGlyph(Suit suit, PipSize size);

} // namespace dunko
