/*
 * Carries out deals, moves, redeals and undo on a single GameState, using the rule functions for
 * every decision about gaps and rows. click() leaves RowProgress fitting the layout, and
 * nextRound() relies on that to choose what it gathers. deal(), nextRound() and undo() don't
 * evaluate the rows, so click(0) has to follow them before the progress is read.
 */
#include "table/game.h"

#include "platform/clock.h"
#include "platform/generator.h"
#include "table/shuffle.h"

#include <span>

namespace dunko {
namespace {

constexpr int dealExchangeRange = 1000;
constexpr int redealExchangeRange = 10000;

} // namespace

Game::Game(Generator& generator, const Clock& clock)
    : generator_(generator)
    , clock_(clock) {}

void Game::deal() {
    for (int row = 1; row <= rowCount; ++row) {
        state_.RowProgress[row] = 1;
    }
    const TimeOfDay now = clock_.timeOfDay();
    state_.StartMinute = static_cast<std::int16_t>(now.minute);
    state_.StartSecond = static_cast<std::int16_t>(now.second);
    state_.Round = 1;
    state_.TableCard = orderedLayout();
    generator_.seedFromClock();
    // Entry 0 stays out of the shuffle, since it must remain blank.
    cyclicExchangeShuffle(std::span(state_.TableCard).subspan(1), dealExchangeRange, generator_);
}

bool Game::click(Position index) {
    state_.GapPos = collectGaps(state_.TableCard);
    const Position gap = fittingGap(state_.TableCard, state_.GapPos, index);
    if (gap != 0) {
        state_.TableCard[gap] = state_.TableCard[index];
        state_.UndoTo = gap;
        state_.UndoFrom = index;
        state_.TableCard[index] = noCard;
    }
    state_.RowProgress = evaluateRows(state_.TableCard);
    return gap != 0;
}

// Progress 5 means four cards in sequence, so positions 5 to 13 are visited; a complete row still
// gives its 13th.
template <typename Visit>
void Game::forEachGatheredPosition(Visit visit) const {
    for (int row = 1; row <= rowCount; ++row) {
        for (int i = state_.RowProgress[row]; i <= rowLength; ++i) {
            visit(positionOf(row, i));
        }
    }
}

void Game::nextRound() {
    // Row r gives its positions from the RowProgress(r)-th to the 13th.
    state_.PoolCount =
        static_cast<std::int16_t>(rowCount * (rowLength + 1) - progressSum(state_.RowProgress));
    ++state_.Round;
    int k = 1;
    // Both walks visit the same positions in the same order because RowProgress doesn't change
    // between them. Progress 5, 1, 1 and 13 gives 56 - 20 = 36 entries.
    forEachGatheredPosition([&](Position p) { state_.Pool[k++] = state_.TableCard[p]; });
    cyclicExchangeShuffle(std::span(state_.Pool).subspan(1, state_.PoolCount), redealExchangeRange,
                          generator_);
    k = 1;
    forEachGatheredPosition([&](Position p) { state_.TableCard[p] = state_.Pool[k++]; });
}

void Game::undo() {
    state_.TableCard[state_.UndoFrom] = state_.TableCard[state_.UndoTo];
    state_.TableCard[state_.UndoTo] = noCard;
}

} // namespace dunko
