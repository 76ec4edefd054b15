#pragma once

#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// One result as the list shows it and the result file stores it. Text is Windows-1252, a byte a character,
// so every width counts bytes.
namespace dunko {

// A text field that always holds exactly its width: whatever is put in stands left-aligned, filled with
// blanks or cut.
template <std::size_t Width>
class FixedField {
public:
    static constexpr std::size_t width = Width;

    FixedField() { text_.fill(' '); }

    void put(std::string_view text) {
        const std::size_t kept = std::min(text.size(), Width);
        std::copy_n(text.begin(), kept, text_.begin());
        std::fill(text_.begin() + kept, text_.end(), ' ');
    }
    std::string_view text() const { return {text_.data(), Width}; }

    bool operator==(const FixedField&) const = default;

private:
    std::array<char, Width> text_;
};

struct ResultRecord {
    FixedField<1> round;
    FixedField<6> time;
    FixedField<3> cardsLeft;
    FixedField<30> name;
    FixedField<10> date;

    // Round, blank, cards left, time, date, blank, name: the columns the list sorts and the place counts by.
    std::string line() const;

    bool operator==(const ResultRecord&) const = default;
};

inline constexpr std::size_t resultLineWidth = 52;

// A game is recorded when it is complete or when it has reached its last round.
bool gameCounts(int rowProgressSum, int round);

// 0 to 9 get a "0" in front; every other value is written as it is.
std::string twoDigits(int value);

// The minutes and seconds from the deal to now as "mm:ss"; whole hours are not counted.
std::string gameTimeText(TimeOfDay start, TimeOfDay now);

ResultRecord finishedGameRecord(int round, int cardsLeft, TimeOfDay start, TimeOfDay now,
                                std::string_view date, std::string_view name);

// The name a result line holds in its last 30 characters, without the blanks that fill the field.
std::string nameOfLine(std::string_view resultLine);

} // namespace dunko
