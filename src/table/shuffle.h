#pragma once

#include "cards/cardvalue.h"

#include <span>

namespace dunko {

class Generator;

// The cyclic exchange shuffle of the deal and the redeal: one draw gives the number of exchanges,
// 10000 up to 10000 + countRange - 1; then a cursor walks the entries again and again, and each entry it
// passes trades places with one drawn from all of them, itself included.
void cyclicExchangeShuffle(std::span<CardValue> entries, int countRange, Generator& generator);

} // namespace dunko
