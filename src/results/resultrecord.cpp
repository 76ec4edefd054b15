/*
 * Builds the text of a result and takes the name back out of it. ResultRecord::line puts the name
 * last, and nameOfLine relies on that by cutting nameWidth characters from the end.
 */
#include "results/resultrecord.h"

namespace dunko {

ResultLine ResultRecord::line() const {
    ResultLine line;
    line.put(round.text(), " ", cardsLeft.text(), time.text(), date.text(), " ", name.text());
    return line;
}

std::string twoDigits(int value) {
    std::string digits = std::to_string(value);
    if (value >= 0 && value < 10) {
        digits.insert(digits.begin(), '0');
    }
    return digits;
}

std::string gameTimeText(TimeOfDay start, TimeOfDay now) {
    int minutes = now.minute - start.minute;
    int seconds = now.second - start.second;
    // Borrows a minute: from 58:50 to 03:10 the differences are -55 and -40, which become -56 and
    // 20, and then 4 minutes, giving "04:20".
    if (seconds < 0) {
        seconds += 60;
        minutes -= 1;
    }
    if (minutes < 0) {
        minutes += 60;
    }
    return twoDigits(minutes) + ":" + twoDigits(seconds);
}

ResultRecord finishedGameRecord(int round, int cardsLeft, TimeOfDay start, TimeOfDay now,
                                std::string_view date, std::string_view name) {
    ResultRecord record;
    record.round.put(std::to_string(round));
    record.time.put(gameTimeText(start, now));
    record.cardsLeft.put(twoDigits(cardsLeft));
    record.name.put(name);
    record.date.put(date);
    return record;
}

std::string nameOfLine(std::string_view resultLine) {
    // The min makes the cut start at 0 for a line shorter than nameWidth.
    std::string_view name = resultLine.substr(resultLine.size() - std::min(resultLine.size(), nameWidth));
    const std::size_t lastKept = name.find_last_not_of(' ');
    return std::string(name.substr(0, lastKept == std::string_view::npos ? 0 : lastKept + 1));
}

} // namespace dunko
