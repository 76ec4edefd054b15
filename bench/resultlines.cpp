/*
 * Makes reproducible result lines of a fixed length and hands them out as views into one long
 * string. The constructor appends what makeLine draws from a seeded engine, and the index operator
 * finds a line by multiplication alone. That works only while every line is exactly lineLength
 * characters.
 */
#include "resultlines.h"

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

namespace dunko::bench {
namespace {

// Windows-1252 bytes: \xc5 Å, \xd6 Ö, \xe4 ä, \xf6 ö, \xe9 é, \xe1 á, \x8a Š, \x9a š.
constexpr unsigned resultFileSeed = 1;

// A hex escape swallows every hex digit after it, so a name is split where an a or e follows one.
constexpr std::array<std::string_view, 16> names = {
    "Dunko",
    "Anna Berg",
    "\xc5sa Lind",
    "\xd6rjan Nilsson",
    "M\xe4rta",
    "Bj\xf6rn",
    "Ren\xe9"
    "e Dubois",
    "\x8a"
    "arka Nov\xe1k",
    "Lars-Erik",
    "Kalle Anka",
    "Tove",
    "Mikael \x9aulc",
    "Eva",
    "Johan S",
    "Ingrid Holm",
    "Per Olof Persson",
};

std::string makeLine(std::mt19937& engine) {
    const auto between = [&engine](int low, int high) {
        return std::uniform_int_distribution(low, high)(engine);
    };
    char fields[64];
    std::snprintf(fields, sizeof fields, "%d %02d %02d:%02d %04d-%02d-%02d ", between(1, 3), between(0, 48),
                  between(0, 59), between(0, 59), between(2015, 2025), between(1, 12), between(1, 28));
    std::string line(fields);
    line += names[static_cast<std::size_t>(between(0, static_cast<int>(names.size()) - 1))];
    // The fields take 22 characters and the longest name 16, so this pads 38 or fewer to 52 and
    // cuts nothing.
    line.resize(ResultLines::lineLength, ' ');
    return line;
}

} // namespace

ResultLines::ResultLines(std::size_t count, unsigned seed) {
    std::mt19937 engine(seed);
    text_.reserve(count * lineLength);
    for (std::size_t i = 0; i < count; ++i) {
        text_ += makeLine(engine);
    }
}

std::string_view ResultLines::operator[](std::size_t index) const {
    return std::string_view(text_).substr(index * lineLength, lineLength);
}

void ResultLines::feed(const SortedLines::LineSink& sink) const {
    for (std::size_t i = 0; i < size(); ++i) {
        sink((*this)[i]);
    }
}

const ResultLines& resultFile(std::size_t count) {
    static std::map<std::size_t, std::unique_ptr<ResultLines>> made;
    // A count asked for the first time gets a null pointer here, which tells that its lines are
    // still to be made.
    auto& lines = made[count];
    if (!lines) {
        lines = std::make_unique<ResultLines>(count, resultFileSeed);
    }
    return *lines;
}

} // namespace dunko::bench
