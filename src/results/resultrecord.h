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
    FixedField() { text_.fill(' '); }

    // The pieces stand one after the other.
    template <typename... Pieces>
    void put(const Pieces&... pieces) {
        char* next = text_.data();
        char* const end = next + Width;
        for (const std::string_view piece : {std::string_view(pieces)...}) {
            next += piece.copy(next, static_cast<std::size_t>(end - next));
        }
        std::fill(next, end, ' ');
    }
    std::string_view text() const { return {text_.data(), Width}; }
    bool isBlank() const { return text().find_first_not_of(' ') == std::string_view::npos; }

private:
    std::array<char, Width> text_;
};

inline constexpr std::size_t nameWidth = 30;

// Round, blank, cards left, time, date, blank, name: in this order of columns the best result sorts first.
using ResultLine = FixedField<52>;

struct ResultRecord {
    FixedField<1> round;
    FixedField<6> time;
    FixedField<3> cardsLeft;
    FixedField<nameWidth> name;
    FixedField<dateWidth> date;

    ResultLine line() const;
};

// 0 to 9 get a "0" in front; every other value is written as it is.
std::string twoDigits(int value);

// The minutes and seconds from the deal to now as "mm:ss"; whole hours are not counted.
std::string gameTimeText(TimeOfDay start, TimeOfDay now);

ResultRecord finishedGameRecord(int round, int cardsLeft, TimeOfDay start, TimeOfDay now,
                                std::string_view date, std::string_view name);

// The name a result line holds in its last 30 characters, without the blanks that fill the field.
std::string nameOfLine(std::string_view resultLine);

} // namespace dunko
