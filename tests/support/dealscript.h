#pragma once

#include "table/rules.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dunko::testing {

// The generator value that makes a shuffle over `count` entries pick the 1-based `partner`.
inline float drawFor(int partner, int count) {
    return (static_cast<float>(partner) - 0.5f) / static_cast<float>(count);
}

// Generator values that make a cyclic exchange shuffle turn `entries` into `target`: the least number of
// exchanges; the first pass puts every entry in place, every later exchange is with the cursor itself.
inline std::vector<float> shuffleScript(std::vector<CardValue> entries,
                                        const std::vector<CardValue>& target) {
    const int count = static_cast<int>(entries.size());
    std::vector<float> script{0.0f};
    for (int step = 0; step < 10000; ++step) {
        const int cursor = step % count;
        int partner = cursor;
        if (step < count) {
            partner = static_cast<int>(std::find(entries.begin() + cursor, entries.end(), target[cursor]) -
                                       entries.begin());
            std::swap(entries[cursor], entries[partner]);
        }
        script.push_back(drawFor(partner + 1, count));
    }
    return script;
}

// Generator values that make the deal lay out `target` exactly.
inline std::vector<float> dealScript(const TableCards& target) {
    const TableCards start = orderedLayout();
    return shuffleScript({start.begin() + 1, start.end()}, {target.begin() + 1, target.end()});
}

// A table from its four rows of thirteen.
inline TableCards tableOf(const std::array<std::array<int, 13>, 4>& rows) {
    TableCards table{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 13; ++c) {
            table[positionOf(r + 1, c + 1)] = static_cast<CardValue>(rows[r][c]);
        }
    }
    return table;
}

// Exchanges keep every layout built from a dealt one a layout the game can meet.
inline TableCards swapped(TableCards table, std::initializer_list<std::pair<int, int>> exchanges) {
    for (const auto& [a, b] : exchanges) {
        std::swap(table[a], table[b]);
    }
    return table;
}

// The deal of a generator that always draws 0: every gap (12, 24, 37, 50) stands right of a king.
inline const TableCards kingsBeforeGaps = tableOf({{{32, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 28},
                                                    {29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 0, 41, 42},
                                                    {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 0, 2, 3},
                                                    {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 15, 16}}});

// Rows 1 to 3 complete, row 4 holding the 2 to the queen of clubs; the king of clubs stands at 13.
inline const TableCards allButTheKingOfClubs =
    tableOf({{{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 52},
              {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0},
              {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 0},
              {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 0, 0}}});

} // namespace dunko::testing
