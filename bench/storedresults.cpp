/*
 * Draws finished games from a fixed seed, writes each record's bytes to toppfil.txt and keeps the
 * list line of the same record, so that file and returned lines agree in number and order.
 */
#include "storedresults.h"

#include "results/recordformat.h"

#include <array>
#include <fstream>
#include <random>

namespace dunko::bench {

std::vector<std::string> storeResults(std::int64_t count) {
    constexpr std::array names{"Dunko", "Anna Berg", "\xc5sa Lind", "Bj\xf6rn", "Tove", "Per Olof Persson"};
    std::mt19937 engine(1);
    const auto between = [&engine](int low, int high) {
        return std::uniform_int_distribution(low, high)(engine);
    };
    // Opening it this way empties an earlier file, so results never pile up between calls.
    std::ofstream file("toppfil.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::int64_t i = 0; i < count; ++i) {
        // Days stop at 28, so the date exists in every month.
        const std::string date = std::to_string(between(2015, 2025)) + '-' + twoDigits(between(1, 12)) + '-' +
                                 twoDigits(between(1, 28));
        const ResultRecord record =
            finishedGameRecord(between(1, 3), between(0, 48), {0, 0}, {between(0, 59), between(0, 59)}, date,
                               names[between(0, names.size() - 1)]);
        file << recordBytes(record);
        lines.emplace_back(record.line().text());
    }
    return lines;
}

} // namespace dunko::bench
