#include "table/rules.h"

namespace dunko {

TableCards orderedLayout() {
    TableCards table{};
    for (int i = 1; i <= cardCount; ++i) {
        const auto value = static_cast<CardValue>(i);
        table[i] = rankOf(value) == 1 ? noCard : value;
    }
    return table;
}

GapPositions collectGaps(const TableCards& table) {
    GapPositions gaps{};
    int cursor = 1;
    for (int i = 1; i <= cardCount; ++i) {
        if (table[i] == noCard) {
            gaps[cursor++] = static_cast<Position>(i);
        }
    }
    return gaps;
}

Position fittingGap(const TableCards& table, const GapPositions& gaps, Position from) {
    const CardValue card = table[from];
    for (int j = 1; j <= rowCount; ++j) {
        const Position gap = gaps[j];
        // The card left of a row start is the end of the row above and plays no part.
        const bool fits = isRowStart(gap) ? card != noCard && rankOf(card) == 2 : card == table[gap - 1] + 1;
        if (fits) {
            return gap;
        }
    }
    return 0;
}

RowValues evaluateRows(const TableCards& table) {
    RowValues progress{};
    for (int row = 1; row <= rowCount; ++row) {
        const int base = rowLength * (row - 1);
        // A gap or a king gives a suit number whose run cannot start, so such a row ends at its first
        // position.
        const int suit = table[base + 1] / rowLength;
        int i = 1;
        while (i < completeRow && table[base + i] == rowLength * suit + i + 1) {
            ++i;
        }
        progress[row] = static_cast<std::int16_t>(i);
    }
    return progress;
}

int progressSum(const RowValues& rowProgress) {
    return rowProgress[1] + rowProgress[2] + rowProgress[3] + rowProgress[4];
}

int cardsLeft(const RowValues& rowProgress) {
    return cardCount - progressSum(rowProgress);
}

bool isComplete(const RowValues& rowProgress) {
    return progressSum(rowProgress) == rowCount * completeRow;
}

bool gameCounts(const RowValues& rowProgress, int round) {
    return isComplete(rowProgress) || isLastRound(round);
}

} // namespace dunko
