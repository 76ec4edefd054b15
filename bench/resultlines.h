#pragma once

#include "platform/sortedlines.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dunko::bench {

// Result lines as a long-played result file holds them: 52 characters each, random rounds 1 to 3, cards left,
// times, dates and names, some with the code page's letters above 0x7f. They stand back to back in one
// string, so that the input itself weighs little beside what is measured.
class ResultLines {
public:
    static constexpr std::size_t lineLength = 52;

    ResultLines(std::size_t count, unsigned seed);

    std::size_t size() const { return text_.size() / lineLength; }
    std::string_view operator[](std::size_t index) const;
    // Hands every line to the sink, as the result file's reader does.
    void feed(const SortedLines::LineSink& sink) const;

private:
    std::string text_;
};

// The result file of `count` lines that every benchmark of that size reads, made once: a million lines take
// longer to make than to load.
const ResultLines& resultFile(std::size_t count);

} // namespace dunko::bench
