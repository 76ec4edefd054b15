#pragma once

#include "cards/glyph.h"

namespace dunko {

// The corner index mark of rank 1..13 (A, 2..10, J, Q, K), seven rows high; 10 is wider than the others.
const Glyph& rankGlyph(int rank);

} // namespace dunko
