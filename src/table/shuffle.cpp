/*
 * Shuffles the entries in place, drawing first the number of swaps and then one partner for each.
 */
#include "table/shuffle.h"

#include "platform/generator.h"

#include <utility>

namespace dunko {

void cyclicExchangeShuffle(std::span<CardValue> entries, int countRange, Generator& generator) {
    constexpr int leastExchanges = 10000;
    const int count = static_cast<int>(entries.size());
    const int exchanges = randomWhole(generator.next(), countRange, leastExchanges);
    int cursor = 0;
    for (int step = 0; step < exchanges; ++step) {
        const int partner = randomWhole(generator.next(), count, 1) - 1;
        std::swap(entries[cursor], entries[partner]);
        // Back to 0 after the last entry; the span must not be empty, as count divides here.
        cursor = (cursor + 1) % count;
    }
}

} // namespace dunko
