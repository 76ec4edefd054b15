#pragma once

#include <cstdint>

namespace dunko {

// 0 is no card (a gap); 1..52 are four blocks of thirteen, hearts, spades, diamonds, clubs, each ace to king.
using CardValue = std::int16_t;

inline constexpr CardValue noCard = 0;
inline constexpr int cardCount = 52;
inline constexpr int ranksPerSuit = 13;

enum class Suit { Hearts, Spades, Diamonds, Clubs };

constexpr int suitBlock(CardValue v) {
    return (v - 1) / ranksPerSuit;
}
constexpr Suit suitOf(CardValue v) {
    return static_cast<Suit>(suitBlock(v));
}
// 1 ace, 2..10, 11 jack, 12 queen, 13 king.
constexpr int rankOf(CardValue v) {
    return (v - 1) % ranksPerSuit + 1;
}
constexpr bool isRed(Suit s) {
    return s == Suit::Hearts || s == Suit::Diamonds;
}

} // namespace dunko
