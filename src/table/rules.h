#pragma once

#include "cards/cardvalue.h"

#include <array>
#include <cstdint>

// Every rule of the game: the layout's positions, the move rule, the evaluation of the rows, the count and
// the rounds.
namespace dunko {

inline constexpr int rowCount = 4;
inline constexpr int rowLength = 13;

// 1..52, row by row.
using Position = std::int16_t;
// Card values by table position 0..52; entry 0 is the blank entry read for position 0 and is always 0.
using TableCards = std::array<CardValue, cardCount + 1>;
// Entries 1..4 by row; entry 0 is left over.
using RowValues = std::array<std::int16_t, rowCount + 1>;
// Entries 1..4: the four gap positions in ascending order.
using GapPositions = std::array<Position, rowCount + 1>;

inline constexpr int completeRow = 13;

constexpr Position positionOf(int row, int column) {
    return static_cast<Position>(rowLength * (row - 1) + column);
}
constexpr bool isRowStart(Position p) {
    return p >= 1 && (p - 1) % rowLength == 0;
}

// The layout before the shuffle: each row a gap where its ace was, then the 2 to the king of one suit.
TableCards orderedLayout();

GapPositions collectGaps(const TableCards& table);

// The first gap, in position order, that the card at `from` fits: a 2 fits a row start, any other card the
// gap right of the card one rank below it in its suit. 0 when no gap fits, and always for a gap or position
// 0.
Position fittingGap(const TableCards& table, const GapPositions& gaps, Position from);

// Each row's progress: 1 + the number of cards that run 2, 3, ... in the suit of the row's first card from
// its start; 13 is a complete row, whatever its last position holds.
RowValues evaluateRows(const TableCards& table);

int progressSum(const RowValues& rowProgress);
int cardsLeft(const RowValues& rowProgress);
bool isComplete(const RowValues& rowProgress);

// A game has three rounds.
constexpr bool isLastRound(int round) {
    return round == 3;
}

// A game that ends is a result when it is complete or has reached its last round.
bool gameCounts(const RowValues& rowProgress, int round);

} // namespace dunko
