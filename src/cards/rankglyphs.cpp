/*
 * Holds the thirteen rank marks as rows of text and returns the one asked for. All are 7 rows high
 * and 5 columns wide, except the ten with 7 columns. The array ranks runs from ace to king, so a
 * rank's place in it is the rank less one.
 */
#include "cards/rankglyphs.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace dunko {
namespace {

// The bitmaps are drawn in the source; keep the formatter from packing their rows.
// clang-format off
constexpr std::string_view ace[] = {
    ".###.",
    "#...#",
    "#...#",
    "#####",
    "#...#",
    "#...#",
    "#...#",
};
constexpr std::string_view two[] = {
    ".###.",
    "#...#",
    "....#",
    "...#.",
    "..#..",
    ".#...",
    "#####",
};
constexpr std::string_view three[] = {
    "####.",
    "....#",
    "....#",
    ".###.",
    "....#",
    "....#",
    "####.",
};
constexpr std::string_view four[] = {
    "...#.",
    "..##.",
    ".#.#.",
    "#..#.",
    "#####",
    "...#.",
    "...#.",
};
constexpr std::string_view five[] = {
    "#####",
    "#....",
    "####.",
    "....#",
    "....#",
    "#...#",
    ".###.",
};
constexpr std::string_view six[] = {
    "..##.",
    ".#...",
    "#....",
    "####.",
    "#...#",
    "#...#",
    ".###.",
};
constexpr std::string_view seven[] = {
    "#####",
    "....#",
    "...#.",
    "..#..",
    ".#...",
    ".#...",
    ".#...",
};
constexpr std::string_view eight[] = {
    ".###.",
    "#...#",
    "#...#",
    ".###.",
    "#...#",
    "#...#",
    ".###.",
};
// This is exactly the six turned by 180 degrees, so a change to one belongs in the other as well.
constexpr std::string_view nine[] = {
    ".###.",
    "#...#",
    "#...#",
    ".####",
    "....#",
    "...#.",
    ".##..",
};
// The 1 takes columns 0 to 2 and the 0 columns 3 to 6, with no empty column between them. The open
// corner of the 0 in the last row keeps it apart from the foot of the 1.
constexpr std::string_view ten[] = {
    ".#..##.",
    "##.#..#",
    ".#.#..#",
    ".#.#..#",
    ".#.#..#",
    ".#.#..#",
    "###.##.",
};
constexpr std::string_view jack[] = {
    "..###",
    "...#.",
    "...#.",
    "...#.",
    "...#.",
    "#..#.",
    ".##..",
};
constexpr std::string_view queen[] = {
    ".###.",
    "#...#",
    "#...#",
    "#...#",
    "#.#.#",
    "#..#.",
    ".##.#",
};
constexpr std::string_view king[] = {
    "#...#",
    "#..#.",
    "#.#..",
    "##...",
    "#.#..",
    "#..#.",
    "#...#",
};
// clang-format on

constexpr std::array<Glyph, 13> ranks{Glyph(ace),  Glyph(two),   Glyph(three), Glyph(four), Glyph(five),
                                      Glyph(six),  Glyph(seven), Glyph(eight), Glyph(nine), Glyph(ten),
                                      Glyph(jack), Glyph(queen), Glyph(king)};
// Stops the build when a row is longer or shorter than the first one of its glyph.
static_assert(std::ranges::all_of(ranks, &Glyph::rectangular));

} // namespace

const Glyph& rankGlyph(int rank) {
    // Only builds with assertions check this, so the caller must keep to 1 to 13; rank 0 would
    // turn into a huge index.
    assert(rank >= 1 && rank <= static_cast<int>(ranks.size()));
    // Rank 11 takes index 10, the jack. The reference stays valid for the whole run.
    return ranks[static_cast<std::size_t>(rank - 1)];
}

} // namespace dunko
