/*
 * Holds the suit marks as rows of text in three sizes and looks them up by size and suit. A Glyph
 * only views its rows, so the tables are constants that last as long as the program. The table
 * pips puts the glyphs in the order of the two enums, whose values then serve as indices.
 */
#include "cards/pipglyphs.h"

#include <algorithm>
#include <array>

namespace dunko {
namespace {

// The bitmaps are drawn in the source; keep the formatter from packing their rows.
// clang-format off
constexpr std::string_view heartSmall[] = {
    "##.##",
    "#####",
    "#####",
    ".###.",
    "..#..",
};
// One row taller than the small heart and diamond. Six rows have no true middle, so centring takes
// row 3, counted from 0.
constexpr std::string_view spadeSmall[] = {
    "..#..",
    ".###.",
    "#####",
    "#####",
    "..#..",
    ".###.",
};
// The diamonds look the same after a half turn; the other suits do not.
constexpr std::string_view diamondSmall[] = {
    "..#..",
    ".###.",
    "#####",
    ".###.",
    "..#..",
};
constexpr std::string_view clubSmall[] = {
    ".###.",
    ".###.",
    "##.##",
    "#####",
    "..#..",
    ".###.",
};

// All four corner marks are 7 by 7, so they share one middle pixel, column 3 and row 3.
constexpr std::string_view heartCorner[] = {
    ".##.##.",
    "#######",
    "#######",
    "#######",
    ".#####.",
    "..###..",
    "...#...",
};
constexpr std::string_view spadeCorner[] = {
    "...#...",
    "..###..",
    ".#####.",
    "#######",
    ".##.##.",
    "...#...",
    "..###..",
};
constexpr std::string_view diamondCorner[] = {
    "...#...",
    "..###..",
    ".#####.",
    "#######",
    ".#####.",
    "..###..",
    "...#...",
};
constexpr std::string_view clubCorner[] = {
    "..###..",
    "..###..",
    "##.#.##",
    "#######",
    "#######",
    "...#...",
    "..###..",
};

// The large marks differ in size: the heart is 11 by 10, the spade and the club 11 by 12, the
// diamond 9 by 11. Place them by width() and height(), not by a fixed box.
constexpr std::string_view heartLarge[] = {
    ".###...###.",
    "#####.#####",
    "###########",
    "###########",
    "###########",
    ".#########.",
    "..#######..",
    "...#####...",
    "....###....",
    ".....#.....",
};
constexpr std::string_view spadeLarge[] = {
    ".....#.....",
    "....###....",
    "...#####...",
    "..#######..",
    ".#########.",
    "###########",
    "###########",
    "###########",
    ".###.#.###.",
    ".....#.....",
    "....###....",
    "...#####...",
};
constexpr std::string_view diamondLarge[] = {
    "....#....",
    "...###...",
    "...###...",
    "..#####..",
    ".#######.",
    "#########",
    ".#######.",
    "..#####..",
    "...###...",
    "...###...",
    "....#....",
};
constexpr std::string_view clubLarge[] = {
    "....###....",
    "...#####...",
    "...#####...",
    "...#####...",
    ".##.###.##.",
    "###########",
    "###########",
    "###########",
    ".##..#..##.",
    ".....#.....",
    "....###....",
    "...#####...",
};
// clang-format on

// Indexed by size, then by suit in the order of the card values: hearts, spades, diamonds, clubs.
constexpr std::array<std::array<Glyph, 4>, 3> pips{{
    {Glyph(heartSmall), Glyph(spadeSmall), Glyph(diamondSmall), Glyph(clubSmall)},
    {Glyph(heartCorner), Glyph(spadeCorner), Glyph(diamondCorner), Glyph(clubCorner)},
    {Glyph(heartLarge), Glyph(spadeLarge), Glyph(diamondLarge), Glyph(clubLarge)},
}};
// Glyph takes its width from the first row alone, so a shorter row further down would make ink()
// read past its end. Here such a slip stops the build.
static_assert(std::ranges::all_of(pips, [](const auto& ofOneSize) {
    return std::ranges::all_of(ofOneSize, &Glyph::rectangular);
}));

} // namespace

// Corner and Diamonds give pips[1][2], diamondCorner. Reordering either enum means reordering the
// table too.
const Glyph& pipGlyph(Suit suit, PipSize size) {
    return pips[static_cast<std::size_t>(size)][static_cast<std::size_t>(suit)];
}

} // namespace dunko
