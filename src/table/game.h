#pragma once

#include "table/rules.h"

#include <cstdint>

namespace dunko {

class Clock;
class Generator;

// The state of the game on the table.
struct GameState {
    TableCards TableCard{};
    TableCards Pool{};
    std::int16_t PoolCount = 0;
    RowValues RowProgress{};
    GapPositions GapPos{};
    std::int16_t Round = 0;
    Position UndoTo = 0;
    Position UndoFrom = 0;
    std::int16_t StartMinute = 0;
    std::int16_t StartSecond = 0;
};

// The game on the table without its window: deals, moves, rounds and the undo change the state by the rules;
// the window shows what they did.
class Game {
public:
    Game(Generator& generator, const Clock& clock);

    const GameState& state() const { return state_; }
    int cardsLeft() const { return dunko::cardsLeft(state_.RowProgress); }
    bool isComplete() const { return dunko::isComplete(state_.RowProgress); }

    // Round 1 of a new game: the clock starts, the generator is seeded anew and the ordered layout is
    // shuffled.
    void deal();
    // A click on a table position: moves its card into the first gap it fits and evaluates the rows.
    // Position 0 holds no card, so it only evaluates. Returns whether a card moved.
    bool click(Position index);
    // Gathers every position not in sequence from its row's start, the gaps among them, shuffles them and
    // lays them back on the same positions; the round goes up by one. The rows must have been evaluated just
    // before.
    void nextRound();
    // Takes back the last move; only valid while that move is the last change of the layout.
    void undo();

private:
    template <typename Visit>
    void forEachGatheredPosition(Visit visit) const;

    Generator& generator_;
    const Clock& clock_;
    GameState state_;
};

} // namespace dunko
